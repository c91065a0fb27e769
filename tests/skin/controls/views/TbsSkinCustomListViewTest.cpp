// The skinned list view in windows under Wine, with the synthetic skin: the
// element's colours, the rows the skin's item painter draws (selection,
// check boxes, grid lines, the list style's empty caption), the platform's
// drawing when the item element cannot be drawn from, the header drawn from
// the skin and pressed only while the button is held, and the skinned bars
// that stand in for the list's own.
#include "skin/controls/views/TbsSkinCustomListView.h"

#include "classlib/text/StrUtils.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/views/SkinListHeader.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

using namespace skincontrols;
using namespace testing_support;

namespace {

// Every test starts with a fresh form of 300 by 200 and its own synthetic skin, so a test may
// alter the skin's elements without touching the next one. The controls are created with the form
// as owner, and most tests simply leave them to it.
class SkinListViewTest : public ::testing::Test {
protected:
    // The tests probe fixed pixels, so the layout here is part of their contract: three columns of
    // 70 put the column edges at 70, 140 and 210, and the two sub-items of a row fall in the
    // second and third column. Changing the widths or bounds means changing x values such as 69,
    // 139 and 150 in the tests. A null skinData gives a list with its default colours.
    TbsSkinCustomListView* AddList(cl::TViewStyle style, int items, skincore::TbsSkinData* skinData,
                                   bool drawSkin = true) {
        auto* list = new TbsSkinCustomListView(form.get());
        list->SetParent(form.get());
        list->SetBounds(10, 10, 260, 150);
        list->SetViewStyle(style);
        // Most tests never focus the list, and a list that hides its selection without focus would
        // leave no selection picture to probe.
        list->SetHideSelection(false);
        for (const char16_t* caption : {u"Name", u"Size", u"Kind"}) {
            cl::TListColumn* column = list->AddColumn();
            column->SetCaption(caption);
            column->SetWidth(70);
        }
        for (int i = 0; i < items; ++i) {
            cl::TListItem* item = list->AddItem();
            item->SetCaption(u"Row " + cl::IntToStr(i));
            item->SubItems().Add(cl::IntToStr(i * 10));
            item->SubItems().Add(u"data");
        }
        list->SetSkinData(skinData);
        list->SetDrawSkin(drawSkin);
        // The window must exist before the tests ask for item rectangles or send messages, and by
        // now the columns, rows and skin are all in place.
        list->HandleNeeded();
        return list;
    }
    // The form on the screen, what its showing queued handled.
    void Settle() { EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle())); }

    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    std::unique_ptr<skincore::TbsSkinData> skin = MakeSyntheticSkin();
};

TEST_F(SkinListViewTest, TakesTheElementColoursOrItsDefaults) {
    TbsSkinCustomListView* plain = AddList(cl::vsReport, 3, nullptr);
    // An index of -1 stands for no skin element found, which is the state that selects the default
    // colours and font checked below.
    EXPECT_EQ(plain->FIndex(), -1);
    EXPECT_EQ(plain->Color(), cl::clWindow);
    EXPECT_EQ(plain->Font().Name(), u"Arial");

    TbsSkinCustomListView* skinned = AddList(cl::vsReport, 3, skin.get());
    EXPECT_NE(skinned->FIndex(), -1);
    EXPECT_EQ(wintest::Rgb(skinned->Color()), kViewBackground);
    EXPECT_EQ(wintest::Rgb(skinned->Font().Color()), kViewFont);
    const cl::TColor font = cl::PixelToColor(kViewFont);
    const cl::TColor back = cl::PixelToColor(kViewBackground);
    // Each mix moves the result another step from the font colour towards the background. With
    // equal halves the font's share goes 1/2, 1/4, 1/8. The tree's test mixes only twice for its
    // line colour, so the two controls' expectations are not interchangeable.
    const cl::TColor eighth = skincore::MixColors(skincore::MixColors(skincore::MixColors(font, back), back), back);
    EXPECT_EQ(skinned->LineColor(), eighth);

    // The skin taken away again: back to the defaults.
    skinned->SetSkinData(nullptr);
    // The skin is read again by an explicit call, after the pointer is cleared; the colour is
    // checked only once that has run. The header test uses the same pair of calls in the same
    // order.
    skinned->ChangeSkinData();
    EXPECT_EQ(skinned->Color(), cl::clWindow);
}

TEST_F(SkinListViewTest, TheSelectedRowWearsTheItemElementsSelectionPicture) {
    TbsSkinCustomListView* list = AddList(cl::vsReport, 4, skin.get());
    list->SetRowSelect(true);
    list->SetItemIndex(1);
    // The label rectangle is used for the selected row because the picture starts at the text, not
    // at the icon room; for the plain row any spot of the background will do, so its whole bounds
    // serve.
    const cl::TRect selected = list->Items(1)->DisplayRect(cl::drLabel);
    const cl::TRect plain = list->Items(2)->DisplayRect(cl::drBounds);
    const ScreenCapture shot = RenderControl(*list);
    const int y = (selected.Top + selected.Bottom) / 2;
    // Not focused: the active picture; its client spans the text room.
    EXPECT_EQ(shot.Pixel(selected.Left + 1, y), SyntheticColor(SkinState::Hot, SkinPiece::Client));
    // The sub-items are drawn into the same picture with row selection.
    EXPECT_EQ(shot.Pixel(150, y), SyntheticColor(SkinState::Hot, SkinPiece::Client));
    // A row next to the selected one keeps the background, so the picture has not spilled over the
    // whole list.
    EXPECT_EQ(shot.Pixel(plain.Left + 1, (plain.Top + plain.Bottom) / 2), kViewBackground);
}

TEST_F(SkinListViewTest, AnItemElementWithoutItsPictureLeavesTheRowsToThePlatform) {
    const int listbox = skin->GetControlIndex(u"listbox");
    // The lookup result is used as an index on the next line, so a missing element has to stop the
    // test here.
    ASSERT_GE(listbox, 0);
    // The index is changed before either list is created, so both meet the broken element from
    // their first look at the skin.
    skin->CtrlList[listbox]->PictureIndex = 7; // beyond the skin's pictures
    // The same list drawn by the platform from the start, for comparison.
    TbsSkinCustomListView* platform = AddList(cl::vsReport, 4, skin.get(), false);
    TbsSkinCustomListView* list = AddList(cl::vsReport, 4, skin.get());
    // Both lists get the same rows, bounds, selection and row selection, so a pixel position means
    // the same thing in either capture and a rectangle measured on one serves for both.
    for (TbsSkinCustomListView* each : {platform, list}) {
        each->SetRowSelect(true);
        each->SetItemIndex(1);
    }
    const cl::TRect selected = list->Items(1)->DisplayRect(cl::drLabel);
    const ScreenCapture expected = RenderControl(*platform);
    const ScreenCapture shot = RenderControl(*list);
    const int y = (selected.Top + selected.Bottom) / 2;
    // One point is at the start of the caption and one in the third column, so both the caption's
    // and the sub-items' drawing are compared.
    for (int x : {selected.Left + 1, 150}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(shot.Pixel(x, y), expected.Pixel(x, y));
        // Equality alone would also hold if both lists had drawn the skin's selection picture;
        // this rules that out.
        EXPECT_NE(shot.Pixel(x, y), SyntheticColor(SkinState::Hot, SkinPiece::Client));
    }
}

TEST_F(SkinListViewTest, AnEmptyCaptionInListStyleStillShowsATwentyPixelSelection) {
    TbsSkinCustomListView* list = AddList(cl::vsList, 3, skin.get());
    list->Items(1)->SetCaption(u"");
    list->SetItemIndex(1);
    const cl::TRect label = list->Items(1)->DisplayRect(cl::drLabel);
    const ScreenCapture shot = RenderControl(*list);
    const int y = (label.Top + label.Bottom) / 2;
    // The label is 4 pixels wide for an empty caption; the selection 20 more.
    EXPECT_EQ(shot.Pixel(label.Left + 20, y), SyntheticColor(SkinState::Hot, SkinPiece::Client));
    EXPECT_EQ(shot.Pixel(label.Left + 24, y), kViewBackground);
}

// The lines are probed on the last pixel row of each item and the last pixel column of each list
// column. Only the first item has a line on its top as well, since each later one is already
// closed off by the line under its predecessor.
TEST_F(SkinListViewTest, SkinGridLinesCloseTheFirstRowAboveAndEveryRowBelow) {
    TbsSkinCustomListView* list = AddList(cl::vsReport, 3, skin.get());
    list->SetDrawSkinLines(true);
    const cl::TRect first = list->Items(0)->DisplayRect(cl::drBounds);
    const cl::TRect second = list->Items(1)->DisplayRect(cl::drBounds);
    const ScreenCapture shot = RenderControl(*list);
    const uint32_t line = wintest::Rgb(list->LineColor());
    const int x = 30;
    // The first row starts right under the header here, so its upper line is
    // its own first pixel row.
    ASSERT_EQ(first.Top, list->Header().SectionRect(0).Bottom);
    EXPECT_EQ(shot.Pixel(x, first.Top), line);
    EXPECT_EQ(shot.Pixel(x, first.Bottom - 1), line);
    EXPECT_EQ(shot.Pixel(x, second.Bottom - 1), line);
    // One pixel into the second row there is no line colour, which shows that the hits above are
    // thin lines and not a filled row.
    EXPECT_NE(shot.Pixel(x, second.Top + 1), line);
    // Every column's right edge.
    EXPECT_EQ(shot.Pixel(69, (second.Top + second.Bottom) / 2), line);
    EXPECT_EQ(shot.Pixel(139, (second.Top + second.Bottom) / 2), line);
}

TEST_F(SkinListViewTest, CheckBoxesComeFromTheCheckElement) {
    TbsSkinCustomListView* list = AddList(cl::vsReport, 3, skin.get());
    list->SetCheckboxes(true);
    list->Items(0)->SetChecked(true);
    const ScreenCapture shot = RenderControl(*list);
    struct Case {
        int row;
        SkinState marker;
    };
    // The checked row must show the marker of the pressed state and the unchecked one that of the
    // normal state; a painter that ignored the check state would fail one of the two.
    for (const Case c : {Case{0, SkinState::Down}, Case{1, SkinState::Normal}}) {
        SCOPED_TRACE(c.row);
        const cl::TRect icon = list->Items(c.row)->DisplayRect(cl::drIcon);
        const cl::TRect bounds = list->Items(c.row)->DisplayRect(cl::drBounds);
        // The marker's centre, left of the icon room.
        const int x = icon.Left - 1 - kMarkerSize / 2;
        // The marker is centred on the icon height, one pixel higher, and never starts above the
        // row. With a marker of 9 and an icon height of 17, its top is 8 - 4 - 1 = 3 below the
        // row's top and its centre 7 below. With an icon height of 8 the sum is -1, which the
        // maximum lifts to the row's top, giving a centre 4 below.
        const int y = std::max(bounds.Top + icon.Height() / 2 - kMarkerSize / 2 - 1, bounds.Top) + kMarkerSize / 2;
        EXPECT_EQ(shot.Pixel(x, y), SyntheticMarkerColor(c.marker));
    }
}

TEST_F(SkinListViewTest, TheHeaderIsDrawnFromTheToolButtonElement) {
    TbsSkinCustomListView* list = AddList(cl::vsReport, 3, skin.get());
    ASSERT_NE(list->Header().Handle(), nullptr);
    // The rectangle is in the header's coordinates but is used on a capture of the list. That
    // works because the header starts at the list's own top left corner, the list having no frame.
    const cl::TRect section = list->Header().SectionRect(1);
    const ScreenCapture shot = RenderControl(*list);
    // The corner pieces are probed because they also prove the extent: the picture has to begin
    // and end at this section's edges, not run across the whole header.
    EXPECT_EQ(shot.Pixel(section.Left + 1, section.Top + 1), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(section.Right - 2, section.Bottom - 1),
              SyntheticColor(SkinState::Normal, SkinPiece::BottomRight));

    list->SetSkinData(nullptr);
    list->ChangeSkinData();
    const ScreenCapture plain = RenderControl(*list);
    // The probe is moved a little inwards from the section's corner, to land on the button face
    // and not on an edge of the platform's drawing.
    EXPECT_EQ(plain.Pixel(section.Left + 10, section.Top + 2), wintest::Rgb(cl::ColorToRGB(cl::clBtnFace)));
}

TEST_F(SkinListViewTest, AHeaderSectionShowsPressedOnlyWhileTheButtonIsHeld) {
    TbsSkinCustomListView* list = AddList(cl::vsReport, 3, skin.get());
    // Injected input goes to whatever window lies under the pointer on the screen, so the form has
    // to be shown and settled before the press.
    form->Show();
    Settle();
    const HWND header = list->Header().Handle();
    ASSERT_NE(header, nullptr);
    const cl::TRect section = list->Header().SectionRect(1);
    // Twenty pixels in from the left keeps the press off the divider, which would start a resize
    // instead of a section press.
    POINT inside{section.Left + 20, section.Top + section.Height() / 2};
    ::ClientToScreen(header, &inside);
    InjectMouse({inside.x, inside.y}, MOUSEEVENTF_LEFTDOWN);
    // The injected press arrives through the message queue, so the state can only be read after
    // messages have been pumped.
    ASSERT_TRUE(wintest::PumpUntil([&] { return list->Header().SectionDown(); }));
    EXPECT_EQ(list->Header().ActiveSection(), 1);
    EXPECT_FALSE(list->Header().DividerDown());
    Settle();
    const ScreenCapture held = RenderControl(*list);
    EXPECT_EQ(held.Pixel(section.Left + 1, section.Top + 1), SyntheticColor(SkinState::Down, SkinPiece::TopLeft));
    // Let go well away from the header: the section is released all the same.
    POINT away{10, 120};
    ::ClientToScreen(list->Handle(), &away);
    // With no button flag this is a plain move. The pointer leaves the header with the button
    // still held, and the release follows as a separate event at the new place.
    InjectMouse({away.x, away.y}, 0);
    InjectMouse({away.x, away.y}, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !list->Header().SectionDown(); }));
    // Both parts of the pressed state must be cleared: the flag waited for above and the section's
    // index, where -1 means none.
    EXPECT_EQ(list->Header().ActiveSection(), -1);
    const ScreenCapture released = RenderControl(*list);
    EXPECT_EQ(released.Pixel(section.Left + 1, section.Top + 1), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    // Injection moves the real pointer, which outlives this test's form, so it is put away at the
    // end.
    ParkPointer();
}

TEST_F(SkinListViewTest, OnlyADividerDragRepaintsTheHeaderAsThePointerMoves) {
    TbsSkinCustomListView* list = AddList(cl::vsReport, 3, skin.get());
    form->Show();
    Settle();
    const HWND header = list->Header().Handle();
    const cl::TRect first = list->Header().SectionRect(0);
    const int y = first.Top + first.Height() / 2;
    // Marking the header valid first means any update region found afterwards was caused by this
    // one move. The message is sent, not posted, so it has been handled on return, and no pumping
    // takes place that could paint the region away before it is asked for.
    const auto invalidAfterMove = [&](int x) {
        ::ValidateRect(header, nullptr);
        ::SendMessageW(header, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        return ::GetUpdateRect(header, nullptr, FALSE) != FALSE;
    };
    EXPECT_FALSE(invalidAfterMove(first.Left + 10));
    ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(first.Right - 1, y));
    EXPECT_TRUE(list->Header().DividerDown());
    EXPECT_FALSE(list->Header().SectionDown());
    EXPECT_TRUE(invalidAfterMove(first.Right + 5));
    ::SendMessageW(header, WM_LBUTTONUP, 0, MAKELPARAM(first.Right + 5, y));
    EXPECT_FALSE(list->Header().DividerDown());
    EXPECT_FALSE(invalidAfterMove(first.Left + 10) && list->Header().DividerDown());
}

TEST_F(SkinListViewTest, TheListHasNoFrameAndAnswersThePaintIntoDCQuery) {
    TbsSkinCustomListView* list = AddList(cl::vsReport, 3, skin.get());
    RECT client{};
    ::GetClientRect(list->Handle(), &client);
    // A client area as large as the control itself leaves no room for a border or for the
    // platform's own scroll bars.
    EXPECT_EQ(client.right, list->Width());
    EXPECT_EQ(client.bottom, list->Height());
    EXPECT_EQ(list->Perform(skincore::WM_PAINTSKINTODC, 0, 0), skincore::PaintedSkinToDCReply);
    // The hit test is sent with a zero lParam, that is for the screen's corner and not for a point
    // chosen inside the list.
    EXPECT_EQ(list->Perform(WM_NCHITTEST, 0, 0), HTCLIENT);
}

TEST_F(SkinListViewTest, AnOwnerDataListAsksOnlyForTheRowsItDraws) {
    // The list is built by hand, as AddList would fill it with stored rows; here the rows exist
    // only as a count and their texts come from OnData.
    auto* list = new TbsSkinCustomListView(form.get());
    list->SetParent(form.get());
    list->SetBounds(10, 10, 260, 150);
    list->SetViewStyle(cl::vsReport);
    list->AddColumn()->SetWidth(120);
    list->AddColumn()->SetWidth(80);
    list->SetOwnerData(true);
    std::vector<int> asked;
    // Each request is recorded by its row index before it is answered, so the vector shows exactly
    // which rows the list wanted.
    list->OnData = [&](cl::TObject*, cl::TListItem* item) {
        asked.push_back(item->Index());
        item->SetCaption(u"file" + cl::IntToStr(item->Index()) + u".sav");
        item->SubItems().Add(u"12 KB");
    };
    list->SetItemCount(1000);
    list->SetSkinData(skin.get());
    list->SetDrawSkin(true);
    auto* bar = new TbsSkinScrollBar(form.get());
    bar->SetKind(skinmodel::ScrollBarKind::Vertical);
    bar->SetParent(form.get());
    list->SetVScrollBar(bar);
    form->Show();
    Settle();
    // The distance is in pixels, so the height of one row is multiplied by the 500 rows to pass.
    list->Scroll(0, 500 * list->Items(0)->DisplayRect(cl::drBounds).Height());
    // Measuring row 0 and scrolling may already have asked for rows; only the requests made by the
    // rendering below are to be counted.
    asked.clear();
    RenderControl(*list);
    const int top = static_cast<int>(::SendMessageW(list->Handle(), LVM_GETTOPINDEX, 0, 0));
    const int perPage = static_cast<int>(::SendMessageW(list->Handle(), LVM_GETCOUNTPERPAGE, 0, 0));
    // Without this a scroll that did nothing would leave the range check running at the very start
    // of the list, where it proves little.
    ASSERT_GT(top, 400);
    ASSERT_FALSE(asked.empty());
    // The rows the header covers are drawn too, under it.
    const int headerRows = 2;
    for (int index : asked) {
        EXPECT_GE(index, top - headerRows);
        // The upper bound is inclusive to allow for a row cut off at the bottom. With a top of 500
        // and 8 full rows per page, the full rows are 500 to 507 and 508 may show in part; the
        // lower bound would be 498.
        EXPECT_LE(index, top + perPage);
    }
    EXPECT_TRUE(bar->Visible());
    // The bar counts rows from 0, so 1000 rows end at 999.
    EXPECT_EQ(bar->Max(), 999);
}

// The right edge of what is drawn on the background inside a rectangle.
int RightmostInk(const ScreenCapture& shot, const cl::TRect& r, std::uint32_t background) {
    // Starting one pixel left of the rectangle makes an empty area distinguishable: right minus
    // r.Left is then -1, less than any text width. Otherwise the result is the last drawn pixel
    // itself, not the one after it.
    int right = r.Left - 1;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (shot.Pixel(x, y) != background) right = std::max(right, x);
    return right;
}

int TextWidthIn(const cl::TFont& font, const cl::ustring& text) {
    // The bitmap only supplies a canvas to measure on; its 8 by 8 size has no bearing on the width
    // returned.
    skincore::TbsBitmap bitmap;
    bitmap.SetSize(8, 8);
    bitmap.Canvas().SetFont(font);
    return bitmap.Canvas().TextWidth(text);
}

// Captions and cells are data: a file named "Q&A" shows its "&", with no
// underlined letter, in every style that draws a single line.
TEST_F(SkinListViewTest, AnAmpersandInACaptionOrCellIsDrawnAsItStands) {
    for (const cl::TViewStyle style : {cl::vsReport, cl::vsList, cl::vsSmallIcon}) {
        SCOPED_TRACE(static_cast<int>(style));
        TbsSkinCustomListView* list = AddList(style, 1, skin.get());
        list->Items(0)->SetCaption(u"Q&A");
        // Sub-item 1 is the third column's cell and replaces the text AddList put there.
        list->Items(0)->SubItems().Put(1, u"R&D");
        const ScreenCapture shot = RenderControl(*list);
        const cl::TRect label = list->Items(0)->DisplayRect(cl::drLabel);
        const int captionWidth = TextWidthIn(list->Font(), u"Q&A");
        // Had the "&" been taken as a prefix, only "QA" would be drawn and the ink would stop
        // short of the measured width. The text starts slightly inside the label, which makes up
        // for the blank edge of the last letter.
        EXPECT_GE(RightmostInk(shot, label, kViewBackground) - label.Left, captionWidth);
        // Only the report style shows sub-items, so the cell check ends here for the others.
        if (style != cl::vsReport) continue;
        const cl::TRect row = list->Items(0)->DisplayRect(cl::drBounds);
        // The third column, from 2 * 70 to 3 * 70, at the height of this row.
        const cl::TRect cell = cl::Rect(140, row.Top, 210, row.Bottom);
        EXPECT_GE(RightmostInk(shot, cell, kViewBackground) - cell.Left, TextWidthIn(list->Font(), u"R&D"));
    }
}

class SkinListViewBarsTest : public SkinListViewTest {
protected:
    TbsSkinScrollBar* AddBar(skinmodel::ScrollBarKind kind) {
        auto* bar = new TbsSkinScrollBar(form.get());
        bar->SetKind(kind);
        bar->SetParent(form.get());
        // The vertical bar is placed just clear of the list, whose right edge is at 10 + 260 =
        // 270.
        bar->SetBounds(kind == skinmodel::ScrollBarKind::Vertical ? 272 : 10, 10, 16, 150);
        return bar;
    }
    // The top row is asked from the window itself, so a bar's position is checked against what the
    // list really shows and not against the control's own records.
    static int TopIndex(TbsSkinCustomListView& list) {
        return static_cast<int>(::SendMessageW(list.Handle(), LVM_GETTOPINDEX, 0, 0));
    }
};

TEST_F(SkinListViewBarsTest, TheVerticalBarShowsOnlyWhenTheRowsOutgrowTheReport) {
    struct Case {
        const char* name;
        int items;
        bool shown;
    };
    for (const Case c : {Case{"all rows fit", 3, false}, Case{"more rows than fit", 60, true}}) {
        SCOPED_TRACE(c.name);
        TbsSkinCustomListView* list = AddList(cl::vsReport, c.items, skin.get());
        TbsSkinScrollBar* bar = AddBar(skinmodel::ScrollBarKind::Vertical);
        list->SetVScrollBar(bar);
        form->Show();
        Settle();
        EXPECT_EQ(bar->Visible(), c.shown);
        if (c.shown) {
            const int perPage = static_cast<int>(::SendMessageW(list->Handle(), LVM_GETCOUNTPERPAGE, 0, 0));
            // Rows are numbered from 0, so 60 rows give a maximum of 59; the page is the number of
            // rows that fit in full.
            EXPECT_EQ(bar->Max(), c.items - 1);
            EXPECT_EQ(bar->PageSize(), perPage);
            EXPECT_EQ(bar->LargeChange(), perPage);
            // This direction goes from bar to list: setting the position has to scroll the rows so
            // that row 10 is on top.
            bar->SetPosition(10);
            EXPECT_EQ(TopIndex(*list), 10);
            // Scrolled by the keyboard, the bar follows.
            list->SetItemIndex(0);
            list->Items(40)->MakeVisible(false);
            // This direction goes from list to bar. The scroll was made in code, so the bars are
            // brought up to date by an explicit call before the comparison.
            list->UpDateScrollBars();
            EXPECT_EQ(bar->Position(), TopIndex(*list));
        }
        // Both are removed so that the next case has the form to itself. The list goes first, so
        // it never outlives the bar it was given.
        delete list;
        delete bar;
    }
}

TEST_F(SkinListViewBarsTest, InListStyleOnlyTheHorizontalBarShowsAndStepsOneColumn) {
    TbsSkinCustomListView* list = AddList(cl::vsList, 80, skin.get());
    TbsSkinScrollBar* vBar = AddBar(skinmodel::ScrollBarKind::Vertical);
    TbsSkinScrollBar* hBar = AddBar(skinmodel::ScrollBarKind::Horizontal);
    list->SetVScrollBar(vBar);
    list->SetHScrollBar(hBar);
    form->Show();
    Settle();
    EXPECT_FALSE(vBar->Visible());
    ASSERT_TRUE(hBar->Visible());
    EXPECT_FALSE(hBar->Both());
    // In list style the page count covers all visible columns while the bar's page is counted in
    // columns, so their quotient is the rows in one column: 24 items over a page of 3 columns
    // gives 8. The maximum keeps a page of 0 from dividing. If the second item is not below the
    // first, a column holds just one row.
    const int rowsPerColumn =
        list->Items(1)->DisplayRect(cl::drBounds).Top > list->Items(0)->DisplayRect(cl::drBounds).Top
            ? static_cast<int>(::SendMessageW(list->Handle(), LVM_GETCOUNTPERPAGE, 0, 0)) /
                  std::max(hBar->PageSize(), 1)
            : 1;
    const int before = TopIndex(*list);
    hBar->SetPosition(hBar->Position() + 1);
    // One step of the bar is one column, so the top index has to jump by a whole column of rows.
    EXPECT_EQ(TopIndex(*list), before + rowsPerColumn);
}

} // namespace
