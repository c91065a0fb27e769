/*
 * Tests splitters, scroll bars and scroll boxes by feeding mouse, key and scroll messages to real
 * windows and checking the resulting sizes and positions. The splitter is driven through the
 * form's window, and most of its tests share one layout helper that performs the drags. Handlers
 * that may alter or refuse a value are tested along with the plain path. Within a test each drag
 * or key starts from where the previous one ended, so the steps cannot be reordered without new
 * expected numbers.
 */
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/extctrls/TScrollBox.h"
#include "classlib/gui/extctrls/TSplitter.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/stdctrls/TScrollBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cl;
using stdtest::PressKey;
using stdtest::ShownForm;

namespace {

// A form 400 wide with a panel at 0 to 100, a splitter at 100 to 104 and a second panel filling
// 104 to 400. The form is the owner of all three, so the raw pointers are good only as long as it
// lives.
struct SplitLayout {
    stdtest::FormPtr form = ShownForm(400, 200);
    TPanel* left = nullptr;
    TSplitter* splitter = nullptr;
    TPanel* rest = nullptr;

    SplitLayout() {
        left = new TPanel(form.get());
        left->SetParent(form.get());
        left->SetWidth(100);
        left->SetAlign(alLeft);
        splitter = new TSplitter(form.get());
        splitter->SetParent(form.get());
        // The splitter starts at the panel's right edge before it is aligned, so that it lines up
        // after the panel and not before it; both are alLeft.
        splitter->SetLeft(100);
        splitter->SetWidth(4);
        splitter->SetAlign(alLeft);
        rest = new TPanel(form.get());
        rest->SetParent(form.get());
        rest->SetAlign(alClient);
    }

    // Drags the splitter by dx with the left button, through the form's window.
    void Drag(int dx, bool release = true) {
        const HWND w = form->Handle();
        // Taken from the splitter's present place, so a second Drag starts where the first one
        // left it.
        const int x = splitter->Left() + 1;
        const int y = 50;
        ::SendMessageW(w, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + dx / 2, y));
        ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + dx, y));
        // With release set to false the drag stays open, and the caller must send WM_LBUTTONUP.
        // The two moves before this one propose two sizes: a dx of 25 from width 100 gives 112 and
        // then 125.
        if (release) ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(x + dx, y));
    }
};

TEST(SplitterTest, DraggingResizesTheControlBeforeItAndFiresOnMoved) {
    SplitLayout layout;
    EXPECT_EQ(layout.splitter->FindControl(), layout.left);
    int moved = 0;
    layout.splitter->OnMoved = [&](TObject*) { ++moved; };
    layout.Drag(50, false);
    EXPECT_EQ(layout.left->Width(), 100); // the drag line only, until the button comes up
    ::SendMessageW(layout.form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(151, 50));
    EXPECT_EQ(layout.left->Width(), 150);
    EXPECT_EQ(layout.splitter->Left(), 150);
    // 150 plus the splitter's own width of 4.
    EXPECT_EQ(layout.rest->Left(), 154);
    EXPECT_EQ(moved, 1);
}

TEST(SplitterTest, MinSizeAutoSnapAndTheRoomLeftForTheOtherSide) {
    SplitLayout layout;
    layout.splitter->SetMinSize(40);
    layout.Drag(-70); // 30 is below 40 but above half of it: held at 40
    EXPECT_EQ(layout.left->Width(), 40);
    layout.Drag(-25); // 15 is below half: snapped shut
    EXPECT_EQ(layout.left->Width(), 0);
    EXPECT_EQ(layout.splitter->Left(), 0);
    // The panel must still be found at width 0, or the splitter could not drag it open again.
    EXPECT_EQ(layout.splitter->FindControl(), layout.left);
    layout.Drag(500); // the other side keeps MinSize
    EXPECT_EQ(layout.left->Width(), 400 - 4 - 40);

    // Without snapping, 356 - 400 = -44 is held at the minimum of 40 instead of closing the panel.
    layout.splitter->SetAutoSnap(false);
    layout.Drag(-400);
    EXPECT_EQ(layout.left->Width(), 40);
}

TEST(SplitterTest, OnCanResizeChangesOrRefusesAndUpdateStyleResizesWhileDragging) {
    SplitLayout layout;
    layout.splitter->SetResizeStyle(rsUpdate);
    std::vector<int> proposed;
    layout.splitter->OnCanResize = [&](TObject*, int& newSize, bool& accept) {
        // Recorded before the handler changes it, so the list holds the raw proposals.
        proposed.push_back(newSize);
        if (newSize > 140) accept = false;
        // Rounds down to a multiple of ten: 125 becomes 120. For a refused size the result has no
        // effect.
        newSize -= newSize % 10;
    };
    layout.Drag(25, false);
    EXPECT_EQ(layout.left->Width(), 120); // 125 rounded down by the handler, already applied
    ::SendMessageW(layout.form->Handle(), WM_LBUTTONUP, 0, 0);
    layout.Drag(60); // 150 and 180 are refused: the last accepted size stays
    EXPECT_EQ(layout.left->Width(), 120);
    // From 120 the moves propose 127 and 135, which the handler rounds to 120 and 130.
    layout.Drag(15);
    EXPECT_EQ(layout.left->Width(), 130);
    ASSERT_GE(proposed.size(), 2u);
    EXPECT_EQ(proposed[0], 112);
}

TEST(SplitterTest, ResizeWithoutDragLineAppliesOnRelease) {
    SplitLayout layout;
    layout.splitter->SetResizeStyle(rsNone);
    layout.Drag(30, false);
    EXPECT_EQ(layout.left->Width(), 100);
    ::SendMessageW(layout.form->Handle(), WM_LBUTTONUP, 0, 0);
    // The release is sent with coordinates 0, 0, yet the size follows the last move: 100 + 30.
    EXPECT_EQ(layout.left->Width(), 130);
}

TEST(SplitterTest, ATopSplitterResizesTheControlAboveIt) {
    auto form = ShownForm(300, 300);
    auto* top = new TPanel(form.get());
    top->SetParent(form.get());
    top->SetHeight(100);
    top->SetAlign(alTop);
    auto* splitter = new TSplitter(form.get());
    splitter->SetParent(form.get());
    splitter->SetTop(100);
    splitter->SetHeight(5);
    splitter->SetAlign(alTop);
    const HWND w = form->Handle();
    ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 102));
    ::SendMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 62));
    ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(50, 62));
    // The mouse went from y 102 to 62, which is 40 up: 100 - 40 = 60.
    EXPECT_EQ(top->Height(), 60);
    EXPECT_EQ(splitter->Top(), 60);
}

TEST(ScrollBarTest, KeysAndPositionMessagesScrollThroughOnScrollAndOnChange) {
    auto form = ShownForm();
    auto* bar = new TScrollBar(form.get());
    bar->SetParent(form.get());
    bar->SetBounds(10, 10, 200, 17);
    bar->SetParams(10, 0, 100);
    bar->SetSmallChange(2);
    bar->SetLargeChange(25);
    std::vector<std::string> events;
    // OnScroll runs before OnChange and gets the proposed position by reference, so it can still
    // alter it.
    bar->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
        events.push_back("scroll " + std::to_string(static_cast<int>(code)) + " " + std::to_string(pos));
    };
    bar->OnChange = [&](TObject*) { events.push_back("change " + std::to_string(bar->Position())); };

    PressKey(bar->Handle(), VK_RIGHT);
    EXPECT_EQ(bar->Position(), 12);
    PressKey(bar->Handle(), VK_NEXT);
    EXPECT_EQ(bar->Position(), 37);
    PressKey(bar->Handle(), VK_END);
    EXPECT_EQ(bar->Position(), 100);
    // The structure's size has to be filled in, or GetScrollInfo fails.
    SCROLLINFO info{sizeof(info), SIF_POS, 0, 0, 0, 0, 0};
    ::GetScrollInfo(bar->Handle(), SB_CTL, &info);
    EXPECT_EQ(info.nPos, 100);
    // One scroll and one change for each key, in that order: 10 + 2 = 12, then 12 + 25 = 37, then
    // the maximum of 100.
    const std::vector<std::string> expected = {"scroll 1 12", "change 12",    "scroll 3 37",
                                               "change 37",   "scroll 7 100", "change 100"};
    EXPECT_EQ(events, expected);

    // The handler may hold the position where it is.
    bar->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
        // Writing the current position back cancels the step of 2 that would have led to 98.
        if (code == scLineUp) pos = bar->Position();
    };
    PressKey(bar->Handle(), VK_LEFT);
    EXPECT_EQ(bar->Position(), 100);
}

TEST(ScrollBarTest, ClickingTheArrowScrollsByOneStep) {
    auto form = ShownForm();
    auto* bar = new TScrollBar(form.get());
    bar->SetParent(form.get());
    bar->SetBounds(10, 10, 200, 17);
    bar->SetParams(50, 0, 100);
    bar->SetSmallChange(3);
    // Five pixels from the right end lies on the right arrow, so the step is SmallChange: 50 + 3.
    stdtest::TrackedClickAt(bar->Handle(), bar->Width() - 5, 8);
    EXPECT_EQ(bar->Position(), 53);
}

TEST(ScrollBarTest, PageSizeLimitsThePositionAndVerticalKindTurnsTheBar) {
    auto form = ShownForm();
    auto* bar = new TScrollBar(form.get());
    bar->SetParent(form.get());
    bar->SetParams(0, 0, 99);
    bar->SetPageSize(10);
    bar->SetPosition(500);
    // The last position still shows a full page: 99 - 10 + 1 = 90.
    EXPECT_EQ(bar->Position(), 90);
    // A minimum of 10 above a maximum of 5 is refused with an exception.
    EXPECT_THROW(bar->SetParams(0, 10, 5), EInvalidOperation);
    const int width = bar->Width();
    bar->SetKind(sbVertical);
    // Turning the bar swaps its extents: the old width becomes the height.
    EXPECT_EQ(bar->Height(), width);
    EXPECT_NE(::GetWindowLongPtrW(bar->Handle(), GWL_STYLE) & SBS_VERT, 0);
    EXPECT_EQ(stdtest::ClassOf(bar->Handle()), u"TScrollBar");
    // Read after the turn, so page and position are shown to have reached the vertical bar too.
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(bar->Handle(), SB_CTL, &info);
    EXPECT_EQ(info.nPage, 10u);
    EXPECT_EQ(info.nPos, 90);
}

TEST(ScrollBoxTest, ItsScrollBarsMoveTheChildrenThatReachPastTheClientArea) {
    auto form = ShownForm();
    auto* box = new TScrollBox(form.get());
    box->SetParent(form.get());
    box->SetBorderStyle(TBorderStyle::bsNone);
    box->SetBounds(0, 0, 150, 100);
    auto* child = new TPanel(form.get());
    child->SetParent(box);
    child->SetBounds(10, 300, 50, 20);
    // Read from the box rather than taken as 100, so the sums below hold whatever the client area
    // turns out to be.
    const int clientHeight = box->ClientHeight();
    // The child's lower edge: 300 + 20.
    EXPECT_EQ(box->ContentSize().cy, 320);
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(box->Handle(), SB_VERT, &info);
    // The range runs from 0 and includes its end, so 320 pixels make a maximum of 319.
    EXPECT_EQ(info.nMax, 319);
    EXPECT_EQ(static_cast<int>(info.nPage), clientHeight);

    // A click on the lower arrow of the bar sends a line down, as does the wheel.
    ::SendMessageW(box->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(box->ScrollPosition().Y, 16);
    // Scrolling changes the child's own Top, here 300 - 16. Code that reads Top therefore gets the
    // place on screen, not the place within the content.
    EXPECT_EQ(child->Top(), 284);
    ::SendMessageW(box->Handle(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(box->ScrollPosition().Y, 320 - clientHeight);
    EXPECT_EQ(child->Top() + child->Height(), clientHeight);
    ::GetScrollInfo(box->Handle(), SB_VERT, &info);
    EXPECT_EQ(info.nPos, 320 - clientHeight);
    ::SendMessageW(box->Handle(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(child->Top(), 300);

    // Scrolls just far enough for the child's lower edge to meet the bottom of the client area.
    box->ScrollInView(child);
    EXPECT_EQ(child->Top() + child->Height(), clientHeight);
    // The child moved back into view shrinks the content: nothing is left to scroll.
    child->SetTop(child->Top() - 250);
    // Within the content the child went from 300 to 50, so the content now ends at 70 and fits.
    // The old scroll position has to fall back to 0.
    EXPECT_EQ(box->ScrollPosition().Y, 0);
}

} // namespace
