// The skinned list box in windows under Wine, in its default look: when its
// skinned bar shows and what range it takes, the wheel's one-line step, lines
// added with no message loop running that still paint at once, and the
// caption buttons that step the chosen item.
#include "skin/controls/lists/TbsSkinListBox.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/text/StrUtils.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ModalInterlude.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using skincontrols::TbsSkinListBox;
using skincontrols::TbsSkinScrollBar;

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

namespace {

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

// A row count up to the greatest integer asks for a height beyond any a
// window takes: the list box grows as tall as the platform lets it, its inner
// list fills it, and it paints.
TEST_F(SkinListBoxTest, ARowCountUpToTheGreatestIntegerMakesItAsTallAsAWindowMayBe) {
    TbsSkinListBox* list = AddList(0);
    Fill(*list, 3);
    list->SetRowCount(INT_MAX);
    EXPECT_GT(list->Height(), 1000);
    EXPECT_GT(list->ListBox().Height(), 1000);
    EXPECT_LE(list->ListBox().Top() + list->ListBox().Height(), list->Height());
    form->Show();
    const testing_support::ScreenCapture shot = testing_support::RenderControl(list->ListBox());
    EXPECT_EQ(shot.Width(), list->ListBox().Width());
    delete list;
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
    form->Show();
    EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    const HWND inner = list->ListBox().Handle();
    for (int count = 1; count <= 12; ++count) {
        SCOPED_TRACE(count);
        list->Items().Add(u"WWWWWWWW " + cl::IntToStr(count));
        list->SetTopIndex(count - 1);
        list->Repaint();
        EXPECT_FALSE(GetUpdateRect(inner, nullptr, FALSE));
        EXPECT_EQ(list->VScrollBar().Visible(), count > 5);
        // The newest row holds dark text pixels already. Wine hands what was
        // painted to the X server while the thread waits: the screen is read
        // again after each short wait that handles no message, so nothing is
        // painted after the repaint.
        const int rowTop = (count - 1 - list->TopIndex()) * list->ItemHeight();
        const auto darkPixels = [&] {
            const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(inner);
            int dark = 0;
            for (int y = rowTop; y < rowTop + list->ItemHeight() && y < shot.Height(); ++y)
                for (int x = 0; x < shot.Width() / 2; ++x)
                    if ((shot.Pixel(x, y) & 0xFF) < 0x60) ++dark;
            return dark;
        };
        int dark = darkPixels();
        for (const ULONGLONG end = ::GetTickCount64() + 3000; dark <= 10 && ::GetTickCount64() < end;) {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            dark = darkPixels();
        }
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
            // A pause the check needs: held at the end, the row stays.
            wintest::PumpFor(300);
            EXPECT_EQ(list->ItemIndex(), c.end);
            ASSERT_TRUE(input.Release());
        }
        EXPECT_EQ(list->ItemIndex(), c.end);
        delete list;
    }
}

// A held caption button stops where the list box is disabled, hidden or a
// modal form comes up (the button let go over it); let go elsewhere later,
// it steps no further.
TEST_F(SkinListBoxTest, AHeldCaptionButtonLetsGoWhenTheListBoxCannotHearItsRelease) {
    enum class Loss { Disabled, Hidden, ModalForm };
    struct Case {
        const char* name;
        Loss loss;
    };
    form->Show();
    for (const Case c : {Case{"disabled", Loss::Disabled}, Case{"hidden", Loss::Hidden},
                         Case{"a modal form comes up", Loss::ModalForm}}) {
        SCOPED_TRACE(c.name);
        // The modal form of a case before handed the activation back.
        SetForegroundWindow(form->Handle());
        ASSERT_TRUE(wintest::PumpUntil([&] { return GetActiveWindow() == form->Handle(); }));
        TbsSkinListBox* list = AddList(0);
        list->SetCaptionMode(true);
        list->SetBounds(10, 10, 160, 140);
        Fill(*list, 60);
        list->SetItemIndex(6);
        const cl::TRect down = list->CaptionButtonRects().Down;
        testing_support::InputDriver input(*list);
        ASSERT_TRUE(input.PressAndHold({down.Left + down.Width() / 2, down.Top + down.Height() / 2}));
        // Repeating now.
        ASSERT_TRUE(wintest::PumpUntil([&] { return list->ItemIndex() >= 8; }, 4000));
        // Off the list box, over the form, where the button is let go.
        const cl::TPoint elsewhere{200, 200};
        int atLoss = -1;
        switch (c.loss) {
        case Loss::Disabled:
            list->SetEnabled(false);
            atLoss = list->ItemIndex();
            break;
        case Loss::Hidden:
            list->SetVisible(false);
            atLoss = list->ItemIndex();
            break;
        case Loss::ModalForm:
            testing_support::ShowModalWhile(*form, [&](cl::TCustomForm& modal) {
                atLoss = list->ItemIndex();
                const cl::TPoint overModal =
                    list->ScreenToClient(modal.ClientToScreen({modal.ClientWidth() / 2, modal.ClientHeight() / 2}));
                EXPECT_TRUE(input.DragOff(overModal));
                EXPECT_TRUE(input.Release());
            });
            break;
        }
        if (input.Held()) {
            ASSERT_TRUE(input.DragOff(elsewhere));
            ASSERT_TRUE(input.Release());
        }
        // No repeat is left to run: the list box holds no timer.
        EXPECT_FALSE(KillTimer(list->Handle(), 1));
        EXPECT_EQ(list->ItemIndex(), atLoss);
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
    // A pause the check needs: held past the repeat's first wait.
    wintest::PumpFor(700);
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
    wintest::PumpUntil([&] { return seen.size() >= 4; });
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click", "list's own click", "up"}));
    seen.clear();
    list->ListBox().SetFocus();
    wintest::RouteKey(list->ListBox().Handle(), 'A');
    wintest::App().ProcessMessages(); // the character it posted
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
    wintest::App().ProcessMessages();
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

// With both bars in view the sideways bar runs under the vertical one to the
// panel's corner and fills the corner itself; once the vertical bar goes,
// the sideways bar's arrows reach its end again.
TEST_F(SkinListBoxTest, BothBarsMeetInACornerPieceOfTheSidewaysBar) {
    TbsSkinListBox* list = AddList(3);
    list->SetHorizontalExtent(true);
    for (int i = 0; i < 8; ++i) list->Items().Add(u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW " + cl::IntToStr(i));
    ASSERT_TRUE(list->VScrollBar().Visible());
    ASSERT_TRUE(list->HScrollBar().Visible());
    TbsSkinScrollBar& h = list->HScrollBar();
    TbsSkinScrollBar& v = list->VScrollBar();
    EXPECT_TRUE(h.Both());
    EXPECT_EQ(h.Left() + h.Width(), v.Left() + v.Width()) << "the sideways bar reaches the corner";
    EXPECT_LE(v.Top() + v.Height(), h.Top() + 1) << "the bars share at most the sideways bar's top line";
    const uint32_t face = stdtest::SysRgb(COLOR_BTNFACE);
    testing_support::ScreenCapture shot = testing_support::RenderControl(h);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "listbox_both_bars.png"));
    for (int x = h.Width() - 19; x < h.Width() - 1; ++x)
        EXPECT_EQ(shot.Pixel(x, h.Height() / 2), face) << "the corner piece at " << x;
    // A wider and taller panel: the bars follow and still meet in the corner.
    list->SetBounds(list->Left(), list->Top(), list->Width() + 40, list->Height());
    ASSERT_TRUE(v.Visible());
    EXPECT_TRUE(h.Both());
    EXPECT_EQ(h.Left() + h.Width(), v.Left() + v.Width());
    EXPECT_EQ(h.Left() + h.Width(), list->Width() - 1);

    list->Items().Clear();
    list->Items().Add(u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    ASSERT_FALSE(list->VScrollBar().Visible());
    ASSERT_TRUE(list->HScrollBar().Visible());
    EXPECT_FALSE(h.Both());
    shot = testing_support::RenderControl(h);
    EXPECT_NE(shot.Pixel(h.Width() - 2, h.Height() / 2), face) << "the arrow button's edge at the end";
}

// OnDrawItem draws each row's content on the composed row: it hears the
// row's index, the picture's size, the text room and the state, and the
// list draws no text of its own.
TEST_F(SkinListBoxTest, OnDrawItemDrawsTheRowsContent) {
    TbsSkinListBox* list = AddList(3);
    Fill(*list, 3);
    list->SetItemIndex(1);
    struct Heard {
        int index, width, height;
        cl::TRect room;
        bool selected;
    };
    std::vector<Heard> heard;
    list->OnDrawItem = [&](cl::TObject* sender, cl::TCanvas& canvas, int index, int w, int h, const cl::TRect& room,
                           cl::TOwnerDrawState state) {
        EXPECT_EQ(sender, list);
        heard.push_back({index, w, h, room, state.Contains(cl::odSelected)});
        canvas.Brush().SetStyle(cl::bsSolid);
        canvas.Brush().SetColor(cl::clLime);
        canvas.FillRect(room);
    };
    const testing_support::ScreenCapture shot = testing_support::RenderControl(list->ListBox());
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "listbox_on_draw_item.png"));
    ASSERT_GE(heard.size(), 3u);
    const int rowHeight = list->ItemHeight();
    for (const Heard& row : heard) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(row.width, list->ListBox().Width());
        EXPECT_EQ(row.height, rowHeight);
        EXPECT_EQ(row.room, cl::Rect(2, 0, row.width - 2, rowHeight));
        EXPECT_EQ(row.selected, row.index == 1);
        // The room is the event's: lime where the text would be.
        for (int x = 4; x < row.width - 4; x += 7)
            EXPECT_EQ(shot.Pixel(x, row.index * rowHeight + rowHeight / 2), 0x00FF00u);
    }
}

// The caption strip shows the glyph and the caption in the caption font,
// placed by the alignment; a disabled list shows the glyph's second frame.
TEST_F(SkinListBoxTest, TheCaptionShowsItsGlyphByTheAlignmentInTheCaptionFont) {
    TbsSkinListBox* list = AddList(0);
    list->SetBounds(10, 10, 200, 120);
    list->SetCaptionMode(true);
    list->SetShowCaptionButtons(false);
    list->SetCaption(u"Waves");
    cl::TFont font;
    font.Assign(&list->DefaultCaptionFont());
    font.SetColor(cl::clRed);
    list->SetDefaultCaptionFont(font);
    // Two frames on the transparent colour of their bottom-left pixel: a lime
    // square, then a blue one.
    cl::TBitmap strip(16, 8);
    strip.Canvas().Brush().SetColor(cl::clFuchsia);
    strip.Canvas().FillRect(cl::Rect(0, 0, 16, 8));
    strip.Canvas().Brush().SetColor(cl::clLime);
    strip.Canvas().FillRect(cl::Rect(1, 1, 7, 7));
    strip.Canvas().Brush().SetColor(cl::clBlue);
    strip.Canvas().FillRect(cl::Rect(9, 1, 15, 7));
    list->SetGlyph(strip);
    list->SetNumGlyphs(2);
    struct Case {
        const char* name;
        cl::TAlignment alignment;
        bool enabled;
    };
    const Case cases[] = {{"left", cl::taLeftJustify, true},
                          {"right", cl::taRightJustify, true},
                          {"centre", cl::taCenter, true},
                          {"left, disabled", cl::taLeftJustify, false}};
    const cl::TRect room = list->CaptionButtonRects().Caption;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SetAlignment(c.alignment);
        list->SetEnabled(c.enabled);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*list);
        if (c.alignment == cl::taRightJustify)
            shot.SavePng(testing_support::ScreenshotPath("skin_controls", "listbox_caption_glyph.png"));
        const uint32_t glyph = c.enabled ? 0x00FF00u : 0x0000FFu;
        int glyphLeft = -1, textLeft = -1, textRight = -1;
        for (int x = 0; x < shot.Width(); ++x)
            for (int y = room.Top; y < room.Bottom; ++y) {
                const uint32_t p = shot.Pixel(x, y);
                if (p == glyph && glyphLeft < 0) glyphLeft = x;
                if (p == 0xFF0000u) {
                    if (textLeft < 0) textLeft = x;
                    textRight = x;
                }
            }
        ASSERT_GE(glyphLeft, 0) << "the glyph's frame";
        ASSERT_GE(textLeft, 0) << "the caption in the caption font's colour";
        EXPECT_GE(textLeft, glyphLeft - 1 + 8 + list->Spacing()) << "the text after the glyph";
        if (c.alignment == cl::taLeftJustify) {
            EXPECT_EQ(glyphLeft, room.Left + 1);
        }
        if (c.alignment == cl::taRightJustify) {
            EXPECT_GE(textRight, room.Right - 3);
        }
        if (c.alignment == cl::taCenter) {
            EXPECT_NEAR((glyphLeft + textRight) / 2, (room.Left + room.Right) / 2, 3);
        }
    }
}
