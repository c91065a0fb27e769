// The skinned list box in windows under Wine, in its default look: when its
// skinned bar shows and what range it takes, the wheel's one-line step, lines
// added with no message loop running that still paint at once, and the
// caption buttons that step the chosen item.
#include "skin/controls/lists/TbsSkinListBox.h"

#include "classlib/text/StrUtils.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using skincontrols::TbsSkinListBox;

namespace {

class SkinListBoxTest : public ::testing::Test {
protected:
    TbsSkinListBox* AddList(int rows) {
        auto* list = new TbsSkinListBox(form.get());
        list->SetParent(form.get());
        list->SetBounds(10, 10, 160, 50);
        list->SetRowCount(rows);
        list->HandleNeeded();
        return list;
    }
    static void Fill(TbsSkinListBox& list, int count) {
        for (int i = 0; i < count; ++i) list.Items().Add(u"Line " + cl::IntToStr(i));
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 300)};
};

TEST_F(SkinListBoxTest, TheBarShowsOnceTheItemsOutgrowTheRows) {
    struct Case {
        const char* name;
        int rows;
        int items;
        bool bar;
    };
    const Case cases[] = {
        {"as many items as rows", 5, 5, false},
        {"one item more than the rows", 5, 6, true},
        {"fewer items than rows", 5, 3, false},
        {"many more items", 4, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinListBox* list = AddList(c.rows);
        EXPECT_EQ(list->ListBox().Height(), c.rows * list->ItemHeight());
        Fill(*list, c.items);
        EXPECT_EQ(list->VScrollBar().Visible(), c.bar);
        if (c.bar) {
            EXPECT_EQ(list->VScrollBar().PageSize(), c.rows);
            EXPECT_EQ(list->VScrollBar().LargeChange(), c.rows);
            EXPECT_EQ(list->VScrollBar().Max(), c.items - 1);
            // The list gives the bar its room.
            EXPECT_LE(list->ListBox().Left() + list->ListBox().Width(), list->VScrollBar().Left());
        }
        delete list;
    }
}

TEST_F(SkinListBoxTest, AWheelNotchMovesOneLineAndTheBarFollows) {
    TbsSkinListBox* list = AddList(5);
    Fill(*list, 20);
    list->SetTopIndex(6);
    SendMessageW(list->ListBox().Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(list->TopIndex(), 7);
    EXPECT_EQ(list->VScrollBar().Position(), 7);
    SendMessageW(list->ListBox().Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(WHEEL_DELTA)), 0);
    EXPECT_EQ(list->TopIndex(), 6);
}

TEST_F(SkinListBoxTest, TheBarScrollsTheList) {
    TbsSkinListBox* list = AddList(5);
    Fill(*list, 20);
    list->VScrollBar().SetPosition(9);
    EXPECT_EQ(list->TopIndex(), 9);
}

// The progress window adds a line, shows the last one and repaints, all
// without returning to the message loop.
TEST_F(SkinListBoxTest, LinesAddedWithRepaintAndNoMessageLoopPaintAtOnce) {
    TbsSkinListBox* list = AddList(5);
    wintest::PumpUntil([] { return false; }, 100);
    const HWND inner = list->ListBox().Handle();
    for (int count = 1; count <= 12; ++count) {
        SCOPED_TRACE(count);
        list->Items().Add(u"WWWWWWWW " + cl::IntToStr(count));
        list->SetTopIndex(count - 1);
        list->Repaint();
        EXPECT_FALSE(GetUpdateRect(inner, nullptr, FALSE));
        EXPECT_EQ(list->VScrollBar().Visible(), count > 5);
        const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(inner);
        // The newest row holds dark text pixels already.
        const int rowTop = (count - 1 - list->TopIndex()) * list->ItemHeight();
        int dark = 0;
        for (int y = rowTop; y < rowTop + list->ItemHeight() && y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width() / 2; ++x)
                if ((shot.Pixel(x, y) & 0xFF) < 0x60) ++dark;
        EXPECT_GT(dark, 10);
    }
    EXPECT_EQ(list->VScrollBar().Position(), list->TopIndex());
}

// Holding a caption button repeats its step after half a second, then every
// 100 ms, and stops at the end of the list.
TEST_F(SkinListBoxTest, AHeldCaptionButtonStopsAtTheEndOfTheList) {
    struct Case {
        const char* name;
        bool down;
        int from;
        int end;
    };
    form->Show();
    for (const Case c : {Case{"down", true, 6, 9}, Case{"up", false, 3, 0}}) {
        SCOPED_TRACE(c.name);
        TbsSkinListBox* list = AddList(0);
        list->SetCaptionMode(true);
        list->SetBounds(10, 10, 160, 140);
        Fill(*list, 10);
        list->SetItemIndex(c.from);
        const skinmodel::CaptionButtons buttons = list->CaptionButtonRects();
        const cl::TRect button = c.down ? buttons.Down : buttons.Up;
        {
            testing_support::InputDriver input(*list);
            ASSERT_TRUE(input.PressAndHold({button.Left + button.Width() / 2, button.Top + button.Height() / 2}));
            EXPECT_TRUE(wintest::PumpUntil([&] { return list->ItemIndex() == c.end; }, 2000));
            wintest::PumpUntil([] { return false; }, 300);
            EXPECT_EQ(list->ItemIndex(), c.end);
            ASSERT_TRUE(input.Release());
        }
        EXPECT_EQ(list->ItemIndex(), c.end);
        delete list;
    }
}

TEST_F(SkinListBoxTest, ACaptionButtonWithItsEventFiresItAndLeavesTheItem) {
    form->Show();
    TbsSkinListBox* list = AddList(0);
    list->SetCaptionMode(true);
    Fill(*list, 10);
    list->SetItemIndex(4);
    int clicks = 0;
    list->OnUpButtonClick = [&](cl::TObject*) { ++clicks; };
    const cl::TRect up = list->CaptionButtonRects().Up;
    testing_support::InputDriver input(*list);
    ASSERT_TRUE(input.PressAndHold({up.Left + 3, up.Top + 3}));
    wintest::PumpUntil([] { return false; }, 700);
    ASSERT_TRUE(input.Release());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->ItemIndex(), 4);
}

} // namespace

// The inner list paints straight into a device context it is given (a
// capture, an off-screen render): the chosen row in the highlight colour,
// the others and the room below the last row in the window colour.
TEST_F(SkinListBoxTest, TheInnerListPaintsItsRowsIntoAGivenDeviceContext) {
    TbsSkinListBox* list = AddList(5);
    Fill(*list, 3);
    list->SetItemIndex(1);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(list->ListBox());
    const uint32_t highlight = stdtest::SysRgb(COLOR_HIGHLIGHT);
    const uint32_t window = stdtest::SysRgb(COLOR_WINDOW);
    const int h = list->ItemHeight();
    const int x = shot.Width() - 3; // right of any text
    struct Row {
        const char* name;
        int y;
        uint32_t colour;
    };
    for (const Row& r : {Row{"first row", h / 2, window}, Row{"chosen row", h + h / 2, highlight},
                         Row{"last row", 2 * h + h / 2, window}, Row{"below the rows", 4 * h + h / 2, window}}) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(shot.Pixel(x, r.y), r.colour);
    }
}

TEST_F(SkinListBoxTest, TheInnerListAnswersTheCapturesQueries) {
    TbsSkinListBox* list = AddList(5);
    const HWND inner = list->ListBox().Handle();
    EXPECT_EQ(SendMessageW(inner, skincore::WM_PAINTSKINTODC, 0, 0), skincore::PaintedSkinToDCReply);

    // An empty list paints its background into the given context.
    const int w = list->ListBox().Width();
    const int h = list->ListBox().Height();
    skincore::TbsBitmap target;
    target.SetSize(w, h);
    const HDC memory = target.DC();
    const RECT all{0, 0, w, h};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    using skincontrols::TbsListBox;
    EXPECT_EQ(SendMessageW(inner, TbsListBox::kEmptyBackgroundQuery, reinterpret_cast<WPARAM>(memory),
                           TbsListBox::kEmptyBackgroundTag),
              TbsListBox::kEmptyBackgroundTag);
    EXPECT_EQ(GetPixel(memory, w / 2, h / 2), GetSysColor(COLOR_WINDOW));
    // With items it leaves the context alone but still answers.
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    Fill(*list, 2);
    EXPECT_EQ(SendMessageW(inner, TbsListBox::kEmptyBackgroundQuery, reinterpret_cast<WPARAM>(memory),
                           TbsListBox::kEmptyBackgroundTag),
              TbsListBox::kEmptyBackgroundTag);
    EXPECT_EQ(GetPixel(memory, w / 2, h / 2), RGB(0, 0, 0));
}

// With HorizontalExtent the sideways bar shows once a row is wider than the
// text room; it scrolls the rows, and a list made wider scrolls back by the
// width it gained, never below 0.
TEST_F(SkinListBoxTest, RowsWiderThanTheListBringTheSidewaysBar) {
    struct Case {
        const char* name;
        const char16_t* item;
        bool bar;
    };
    const Case cases[] = {
        {"a short row", u"W", false},
        {"a row wider than the list", u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinListBox* list = AddList(3);
        list->SetHorizontalExtent(true);
        list->Items().Add(c.item);
        EXPECT_EQ(list->HScrollBar().Visible(), c.bar);
        if (c.bar) {
            EXPECT_EQ(list->HScrollBar().PageSize(), list->ListBox().Width() - 4);
            EXPECT_GT(list->HScrollBar().Max(), list->HScrollBar().PageSize());
            // The bar lies under the list.
            EXPECT_LE(list->ListBox().Top() + list->ListBox().Height(), list->HScrollBar().Top());
            list->HScrollBar().SetPosition(30);
            EXPECT_EQ(list->ListBox().HorizontalExtentValue(), 30);
            list->SetBounds(list->Left(), list->Top(), list->Width() + 20, list->Height());
            EXPECT_EQ(list->ListBox().HorizontalExtentValue(), 10);
            list->SetBounds(list->Left(), list->Top(), list->Width() + 40, list->Height());
            EXPECT_EQ(list->ListBox().HorizontalExtentValue(), 0);
        }
        // Removing the long row takes the bar away again.
        list->Items().Clear();
        list->Items().Add(u"W");
        EXPECT_FALSE(list->HScrollBar().Visible());
        delete list;
    }
}

// In columns the bar lies flat under the list and pages by the columns.
TEST_F(SkinListBoxTest, InColumnsTheFlatBarScrollsByColumn) {
    TbsSkinListBox* list = AddList(0);
    list->SetBounds(10, 10, 200, 4 * 20 + 4 + 19);
    list->SetColumns(2);
    Fill(*list, 20);
    const int rows = list->ListBox().Height() / list->ItemHeight();
    ASSERT_GT(rows, 0);
    EXPECT_TRUE(list->VScrollBar().Visible());
    EXPECT_EQ(list->VScrollBar().Kind(), skinmodel::ScrollBarKind::Horizontal);
    EXPECT_EQ(list->VScrollBar().PageSize(), 2);
    EXPECT_EQ(list->VScrollBar().Max(), (20 + rows - 1) / rows - 1);
    EXPECT_LE(list->ListBox().Top() + list->ListBox().Height(), list->VScrollBar().Top());
    list->VScrollBar().SetPosition(2);
    EXPECT_EQ(list->TopIndex(), 2 * rows);
}

// Each row shows its image left of the text: the image of its own index, or
// ImageIndex for every row; a number beyond the list shows none.
TEST_F(SkinListBoxTest, RowsShowTheirImages) {
    const auto images = wintest::FlatImageList({cl::clRed, cl::clLime});
    TbsSkinListBox* list = AddList(3);
    Fill(*list, 3);
    list->SetImages(images.get());
    struct Case {
        const char* name;
        int imageIndex;
        uint32_t row0, row1, row2;
    };
    const uint32_t red = 0xFF0000, lime = 0x00FF00, window = stdtest::SysRgb(COLOR_WINDOW);
    for (const Case& c : {Case{"the row's own index", -1, red, lime, window}, Case{"one for all", 1, lime, lime, lime},
                          Case{"beyond the list", 5, window, window, window}}) {
        SCOPED_TRACE(c.name);
        list->SetImageIndex(c.imageIndex);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(list->ListBox());
        const int h = list->ItemHeight();
        // The default look's text room starts 2 pixels in.
        EXPECT_EQ(shot.Pixel(2 + 8, h / 2), c.row0);
        EXPECT_EQ(shot.Pixel(2 + 8, h + h / 2), c.row1);
        EXPECT_EQ(shot.Pixel(2 + 8, 2 * h + h / 2), c.row2);
    }
    list->SetImages(nullptr);
}

// The inner list's mouse, click and key events reach the panel's, with the
// panel as the sender, before the list's own.
TEST_F(SkinListBoxTest, TheInnerListsEventsComeFromThePanel) {
    form->Show();
    TbsSkinListBox* list = AddList(5);
    Fill(*list, 5);
    std::vector<std::string> seen;
    auto note = [&](const char* what) {
        return [&seen, what, list](cl::TObject* sender, auto&&...) {
            seen.push_back(std::string(what) + (sender == list ? "" : " (other sender)"));
        };
    };
    list->OnListBoxMouseDown = note("down");
    list->OnListBoxMouseUp = note("up");
    list->OnListBoxClick = note("click");
    list->OnListBoxKeyDown = note("keydown");
    list->OnListBoxKeyPress = note("keypress");
    list->OnListBoxKeyUp = note("keyup");
    list->ListBox().OnClick = [&](cl::TObject*) { seen.push_back("list's own click"); };
    {
        testing_support::InputDriver input(list->ListBox());
        ASSERT_TRUE(input.Click({20, list->ItemHeight() + 5}));
    }
    wintest::PumpUntil([] { return false; }, 50);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click", "list's own click", "up"}));
    seen.clear();
    list->ListBox().SetFocus();
    wintest::RouteKey(list->ListBox().Handle(), 'A');
    wintest::PumpUntil([] { return false; }, 30);
    wintest::RouteKey(list->ListBox().Handle(), 'A', false);
    EXPECT_EQ(seen, (std::vector<std::string>{"keydown", "keypress", "keyup"}));
}

// A key that moves the chosen row makes the platform redraw the rows itself;
// the focused row keeps one focus rectangle (a second one drawn over it would
// wipe it out again).
TEST_F(SkinListBoxTest, TheFocusedRowShowsOneFocusRectangleAfterAKey) {
    form->Show();
    TbsSkinListBox* list = AddList(5);
    Fill(*list, 5);
    list->SetItemIndex(0);
    list->ListBox().SetFocus();
    ASSERT_EQ(GetFocus(), list->ListBox().Handle());
    wintest::RouteKey(list->ListBox().Handle(), VK_DOWN);
    wintest::PumpUntil([] { return false; }, 50);
    ASSERT_EQ(list->ItemIndex(), 1);
    const testing_support::ScreenCapture shot = stdtest::CaptureClient(list->ListBox());
    const int top = list->ItemHeight();
    const uint32_t highlight = stdtest::SysRgb(COLOR_HIGHLIGHT);
    // Inside the row the highlight, on its top edge the focus rectangle's dots.
    EXPECT_EQ(shot.Pixel(shot.Width() - 5, top + 5), highlight);
    int dots = 0;
    for (int x = 0; x < shot.Width(); ++x)
        if (shot.Pixel(x, top) != highlight) ++dots;
    EXPECT_GT(dots, shot.Width() / 4);
}
