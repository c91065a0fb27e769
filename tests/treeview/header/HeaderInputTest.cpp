// The header's mouse handling driven with the real window messages on a shown
// tree (and with synthesised input where the mouse capture matters): the
// splitter zones, width and height tracking, Escape, clicks, column drags,
// the hover poll and fitting columns to their content.
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/header/HeaderTestSupport.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/header/TVTHeaderInput.h"
#include "treeview/shared/VTreeGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace tv;

namespace {

using headertest::HeaderTree;

// Fixture that sends mouse messages straight to a shown tree with three columns, at 0..100,
// 100..220 and 220..300 until a test changes them. The header lies in the non-client area above
// the client area, so its points have negative client y. A gesture starts with a non-client
// message in screen coordinates; once the press has captured the mouse, moves and the release
// follow as client messages. After each step the tests read the header's states, the column
// indices and the sizes, and a finished or cancelled gesture must leave the states empty.
class HeaderInputTest : public testing::Test {
protected:
    HeaderInputTest() : t(hsXPStyle) {}

    TVTWindowTree& Tree() { return *t; }
    TVTreeColumns& Columns() { return t->Header().Columns(); }
    HWND Window() { return t->Handle(); }
    int HeaderHeight() { return t->HeaderRect().Height(); }
    // A point of the header in the tree's client coordinates (y from the
    // header's top).
    cl::TPoint InHeader(int x, int y = 8) { return {x, y - HeaderHeight()}; }
    // Both coordinates are packed as 16-bit words, and a negative y survives because the receiver
    // sign-extends it. With a header 17 high, InHeader(50) gives y = 8 - 17 = -9.
    LPARAM Client(cl::TPoint p) { return MAKELPARAM(p.X, p.Y); }
    // Non-client mouse messages carry screen coordinates, unlike the client ones, so the point is
    // converted before packing.
    LPARAM Screen(cl::TPoint p) {
        const cl::TPoint s = t->ClientToScreen(p);
        return MAKELPARAM(s.X, s.Y);
    }
    // A message sent to a window of the same thread runs its window procedure before the call
    // returns, so a test can check the result at once without pumping messages.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
        return ::SendMessageW(Window(), message, wParam, lParam);
    }
    // HTBORDER is the hit-test code that goes with a non-client message; where in the header the
    // press lands comes from the point alone.
    void NcDown(cl::TPoint p) { Send(WM_NCLBUTTONDOWN, HTBORDER, Screen(p)); }
    void NcUp(cl::TPoint p) { Send(WM_NCLBUTTONUP, HTBORDER, Screen(p)); }
    void Move(cl::TPoint p) { Send(WM_MOUSEMOVE, MK_LBUTTON, Client(p)); }
    // For a press that captured the mouse: the release then reaches the client area even when the
    // point lies in the header. Use NcUp when the press took no capture.
    void Up(cl::TPoint p) { Send(WM_LBUTTONUP, 0, Client(p)); }
    // Lists the column indices from left to right by position. An index stays with its column when
    // it is moved, so dragging column 0 to the end reads 1, 2, 0.
    std::vector<TColumnIndex> Order() {
        std::vector<TColumnIndex> order;
        for (std::uint32_t position = 0; position < 3; ++position)
            order.push_back(Columns().ColumnFromPosition(position));
        return order;
    }

    // Through t. the tests reach the helper's own members, such as Column and form; through t->
    // they reach the tree. Each test gets a new fixture object and with it a new tree.
    HeaderTree t;
};

TEST_F(HeaderInputTest, SplitterZoneReachesThreeInsideAndFiveOutsideAndTheLaterColumnWins) {
    // Right edges at 100, 105 and 185: the zones of columns 0 and 1 overlap
    // at 103 and 104.
    t.Column(1).SetMinWidth(1);
    // The minimum width was lowered first so that it cannot hold the column above 5. Columns 0 and
    // 1 then end only 5 pixels apart, which is what makes their zones overlap.
    t.Column(1).SetWidth(5);
    struct Case {
        int x;
        TColumnIndex expected;
        // Left edge of the column found, the point its width is measured from. It is 0 for column
        // 0, 100 for column 1 and 105 for column 2, and is not checked where no splitter is
        // expected.
        int trackLeft;
    };
    // Each zone runs from 2 before the right edge to 4 after it: 98..104 for the edge at 100,
    // 103..109 for 105 and 183..189 for 185. The cases take the points on both sides of each
    // limit, so a shift by one pixel fails.
    const Case cases[] = {
        {97, NoColumn, 0},  {98, 0, 0},         {102, 0, 0},   {103, 1, 100}, {104, 1, 100},      {109, 1, 100},
        {110, NoColumn, 0}, {182, NoColumn, 0}, {183, 2, 105}, {189, 2, 105}, {190, NoColumn, 0},
    };
    for (const Case& c : cases) {
        TVTHeaderInput& input = Tree().HeaderInput();
        EXPECT_EQ(input.LocateColumnSplitter(InHeader(c.x)), c.expected != NoColumn) << c.x;
        // The search also sets the track index, and a miss resets it to NoColumn, so a result from
        // the previous case does not linger.
        EXPECT_EQ(Columns().TrackIndex(), c.expected) << c.x;
        if (c.expected != NoColumn) {
            EXPECT_EQ(input.TrackPoint().X, c.trackLeft) << c.x;
        }
    }
    // The same through a button-down: the later column starts tracking.
    NcDown(InHeader(103));
    EXPECT_TRUE(t->Header().States().Contains(hsColumnWidthTrackPending));
    EXPECT_EQ(Columns().TrackIndex(), 1);
    // The capture has to be taken with the press, or a drag that leaves the header would lose its
    // moves and its release.
    EXPECT_EQ(::GetCapture(), Window());
    Up(InHeader(103));
    EXPECT_TRUE(t->Header().States().Empty());
    EXPECT_NE(::GetCapture(), Window());
}

// At 103 both columns 0 and 1 are in reach and column 1 would win. Without coResizable it is
// passed over and column 0 is found; when the handler refuses every column, nothing is found.
TEST_F(HeaderInputTest, AColumnThatCannotBeResizedLeavesItsZoneToTheNext) {
    t.Column(1).SetMinWidth(1);
    t.Column(1).SetWidth(5);
    t.Column(1).SetOptions(t.Column(1).Options() - TVTColumnOptions{coResizable});
    EXPECT_TRUE(Tree().HeaderInput().LocateColumnSplitter(InHeader(103)));
    EXPECT_EQ(Columns().TrackIndex(), 0);
    Tree().OnCanSplitterResizeColumn = [](TVTHeader&, cl::TPoint, TColumnIndex, bool& allowed) { allowed = false; };
    EXPECT_FALSE(Tree().HeaderInput().LocateColumnSplitter(InHeader(103)));
}

TEST_F(HeaderInputTest, DraggingASplitterTracksTheWidthAndEscapeKeepsIt) {
    std::vector<TColumnIndex> before;
    std::vector<TColumnIndex> after;
    Tree().OnBeforeColumnWidthTracking = [&](TVTHeader&, TColumnIndex c, cl::TShiftState) { before.push_back(c); };
    Tree().OnAfterColumnWidthTracking = [&](TVTHeader&, TColumnIndex c) { after.push_back(c); };
    NcDown(InHeader(220));
    // The event before tracking comes with the press, while the width is still unchanged and
    // tracking is only pending.
    EXPECT_EQ(before, std::vector<TColumnIndex>{1});
    Move(InHeader(250));
    EXPECT_TRUE(t->Header().States().Contains(hsColumnWidthTracking));
    // The new width is the mouse x minus the column's left edge: 250 - 100 = 150, and for the next
    // move 190 - 100 = 90. It is computed from the point each time, not added up from move to
    // move.
    EXPECT_EQ(t.Column(1).Width(), 150);
    Move(InHeader(190));
    EXPECT_EQ(t.Column(1).Width(), 90);
    // Escape ends width tracking much like a release: the event after tracking fires and the
    // capture is given up. A column drag differs, since Escape undoes it.
    Send(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(t.Column(1).Width(), 90) << "the width reached so far stays";
    EXPECT_EQ(after, std::vector<TColumnIndex>{1});
    EXPECT_TRUE(t->Header().States().Empty());
    EXPECT_NE(::GetCapture(), Window());
    // If tracking were still on, this move would make the column 300 - 100 = 200 wide.
    Move(InHeader(300));
    EXPECT_EQ(t.Column(1).Width(), 90) << "no longer tracking";
}

// Among the nodes the press is a client message from the start, so this checks a different way
// into the same width tracking. Column 0 must be fixed, because it is the border of the fixed
// columns that can be grabbed here.
TEST_F(HeaderInputTest, TheFixedColumnsBorderCanBeDraggedAmongTheNodesToo) {
    t.Column(0).SetOptions(t.Column(0).Options() + TVTColumnOptions{coFixed});
    Tree().SetRootNodeCount(5);
    // Among the nodes away from the border the click stays the tree's.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, Client({50, 20}));
    EXPECT_TRUE(t->Header().States().Empty());
    // Each press is paired with its release, so that no button state of the tree carries over into
    // the next step.
    Send(WM_LBUTTONUP, 0, Client({50, 20}));
    // On the border between the fixed and the scrolling columns it tracks.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, Client({101, 20}));
    EXPECT_TRUE(t->Header().States().Contains(hsColumnWidthTrackPending));
    EXPECT_EQ(Columns().TrackIndex(), 0);
    // Column 0 starts at x 0, so its width equals the mouse x, 130. The border moves there too,
    // which is why the last press below uses x 130.
    Move({130, 20});
    EXPECT_EQ(t.Column(0).Width(), 130);
    Up({130, 20});
    EXPECT_TRUE(t->Header().States().Empty());
    // Below the last node it does not.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, Client({130, 150}));
    EXPECT_TRUE(t->Header().States().Empty());
    Send(WM_LBUTTONUP, 0, Client({130, 150}));
}

// The client point y -1 is the lowest row of the header, since the client area begins at y 0 right
// below it.
TEST_F(HeaderInputTest, DraggingTheLowerEdgeTracksTheHeaderHeight) {
    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoHeightResize});
    int afterCount = 0;
    Tree().OnAfterHeaderHeightTracking = [&](TVTHeader&) { ++afterCount; };
    NcDown({50, -1});
    EXPECT_TRUE(header.States().Contains(hsHeightTrackPending));
    Move({50, 10});
    // The new height is the old one plus the client y of the mouse: 17 + 10 = 27. The y of the
    // press does not enter into it.
    EXPECT_EQ(header.Height(), 27);
    EXPECT_EQ(t->HeaderRect().Height(), 27) << "the client area moved down";
    // The client area has moved down by 10 with the header, so the screen spot that was at y 10 is
    // now at y 0.
    Up({50, 0});
    EXPECT_EQ(afterCount, 1);
    EXPECT_TRUE(header.States().Empty());
}

// Column 0 is dragged onto column 2, whose middle is at 260. A drop at 280 goes after it and gives
// position 2. A drop at 230 goes before it and gives position 1, not 2, because column 1 moves up
// into the place column 0 leaves.
TEST_F(HeaderInputTest, DroppingAColumnAfterOrBeforeATargetGivesItsPosition) {
    struct Case {
        int dropX;
        std::vector<TColumnIndex> order;
        std::uint32_t position;
    };
    // Column 2 spans 220..300: its right half drops after it, its left half before.
    const Case cases[] = {{280, {1, 2, 0}, 2}, {230, {1, 0, 2}, 1}};
    for (const Case& c : cases) {
        // Each case needs its own tree, since the first drop changes the column order that the
        // second one starts from.
        HeaderTree fresh(hsXPStyle);
        TVTWindowTree& tree = *fresh;
        std::vector<std::pair<TColumnIndex, int>> dragged;
        tree.OnHeaderDragged = [&](TVTHeader&, TColumnIndex column, std::int32_t old) {
            dragged.push_back({column, old});
        };
        const int h = tree.HeaderRect().Height();
        // Non-client press point on this case's own tree; the fixture's helpers would address the
        // fixture's window instead.
        const auto screen = [&](int x) {
            const cl::TPoint s = tree.ClientToScreen({x, 8 - h});
            return MAKELPARAM(s.X, s.Y);
        };
        ::SendMessageW(tree.Handle(), WM_NCLBUTTONDOWN, HTBORDER, screen(50));
        EXPECT_TRUE(tree.Header().States().Contains(hsDragPending));
        EXPECT_EQ(tree.Header().Columns().DownIndex(), 0);
        ::SendMessageW(tree.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(c.dropX, 8 - h));
        EXPECT_TRUE(tree.Header().States().Contains(hsDragging));
        EXPECT_EQ(tree.Header().Columns().DropTarget(), 2);
        // The press remembered column 0 as a possible click. Starting the drag forgets it, so the
        // release moves the column without also reporting a click.
        EXPECT_EQ(tree.Header().Columns().DownIndex(), NoColumn) << "a drag is no click";
        ::SendMessageW(tree.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(c.dropX, 8 - h));
        EXPECT_EQ(tree.Header().Columns()[0].Position(), c.position) << c.dropX;
        std::vector<TColumnIndex> order;
        for (std::uint32_t p = 0; p < 3; ++p) order.push_back(tree.Header().Columns().ColumnFromPosition(p));
        EXPECT_EQ(order, c.order) << c.dropX;
        // Stops the test when no event came, as the next line reads the first entry. The second
        // value of that entry is the position before the move, 0.
        ASSERT_EQ(dragged.size(), 1u);
        EXPECT_EQ(dragged[0], std::make_pair(TColumnIndex{0}, 0));
        EXPECT_TRUE(tree.Header().States().Empty());
        EXPECT_EQ(tree.Header().Columns().DropTarget(), NoColumn);
    }
}

// In both halves a drag really starts, but the release finds no other column to drop on. The
// dragged-out event then takes the place of the dragged event, and the order stays as it was.
TEST_F(HeaderInputTest, ADropOutsideTheWindowOrOnItselfCountsAsDraggedOut) {
    int moved = 0;
    std::vector<TColumnIndex> out;
    Tree().OnHeaderDragged = [&](TVTHeader&, TColumnIndex, std::int32_t) { ++moved; };
    Tree().OnHeaderDraggedOut = [&](TVTHeader&, TColumnIndex c, cl::TPoint) { out.push_back(c); };
    // Over column 2, then released far left of the window.
    NcDown(InHeader(50));
    Move(InHeader(280));
    // Proves that a valid target was set before the release, so it is the release point that
    // decides and not the last target passed.
    ASSERT_EQ(Columns().DropTarget(), 2);
    Up(InHeader(-200));
    // Dropped on its own caption.
    NcDown(InHeader(150));
    // Ten pixels are enough to turn the press into a drag, yet the mouse is still over column 1
    // itself (100..220).
    Move(InHeader(160));
    Up(InHeader(160));
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(out, (std::vector<TColumnIndex>{0, 1}));
    EXPECT_EQ(Order(), (std::vector<TColumnIndex>{0, 1, 2}));
}

// Escape leaves the column where it was and reports neither a drop nor a dragging out. The drag
// image exists only while the drag runs, so its pointer must not be kept beyond that.
TEST_F(HeaderInputTest, EscapeCancelsAColumnDrag) {
    int events = 0;
    Tree().OnHeaderDragged = [&](TVTHeader&, TColumnIndex, std::int32_t) { ++events; };
    Tree().OnHeaderDraggedOut = [&](TVTHeader&, TColumnIndex, cl::TPoint) { ++events; };
    NcDown(InHeader(50));
    Move(InHeader(280));
    ASSERT_NE(Tree().HeaderInput().DragImage(), nullptr);
    Send(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(t->Header().States().Empty());
    EXPECT_EQ(Tree().HeaderInput().DragImage(), nullptr);
    EXPECT_EQ(Columns().DropTarget(), NoColumn);
    // The button is still held when Escape is pressed, so its release follows later. It must not
    // be taken for a drop on column 2.
    Up(InHeader(280));
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Order(), (std::vector<TColumnIndex>{0, 1, 2}));
}

// A click needs press and release on the same caption. Which message brings the release depends on
// coDraggable: a draggable column captures the mouse in case a drag follows, the others do not.
TEST_F(HeaderInputTest, AClickOnACaptionIsReportedOnceWithItsColumn) {
    std::vector<TColumnIndex> clicks;
    Tree().OnHeaderClick = [&](TVTHeader&, TColumnIndex c, cl::TMouseButton button, cl::TShiftState, int, int) {
        EXPECT_EQ(button, cl::mbLeft);
        clicks.push_back(c);
    };
    // Draggable: the button-down captures the mouse, the button-up comes to the client.
    NcDown(InHeader(150));
    Up(InHeader(150));
    // Not draggable: no capture, the button-up stays non-client.
    t.Column(2).SetOptions(t.Column(2).Options() - TVTColumnOptions{coDraggable});
    NcDown(InHeader(250));
    EXPECT_TRUE(t->Header().States().Empty());
    NcUp(InHeader(250));
    // Released over another caption: no click.
    NcDown(InHeader(250));
    NcUp(InHeader(50));
    EXPECT_EQ(clicks, (std::vector<TColumnIndex>{1, 2}));
    // The remembered column is cleared even when the release made no click; otherwise a later
    // release over column 2 could complete the old press.
    EXPECT_EQ(Columns().DownIndex(), NoColumn);
}

// Both buttons are pressed and released with non-client messages, here on draggable columns as
// well: only the left button can start a drag.
TEST_F(HeaderInputTest, RightAndMiddleClicksAreReportedWithTheirButton) {
    std::vector<std::pair<TColumnIndex, cl::TMouseButton>> clicks;
    Tree().OnHeaderClick = [&](TVTHeader&, TColumnIndex c, cl::TMouseButton button, cl::TShiftState, int, int) {
        clicks.push_back({c, button});
    };
    Send(WM_NCRBUTTONDOWN, HTBORDER, Screen(InHeader(150)));
    Send(WM_NCRBUTTONUP, HTBORDER, Screen(InHeader(150)));
    Send(WM_NCMBUTTONDOWN, HTBORDER, Screen(InHeader(250)));
    Send(WM_NCMBUTTONUP, HTBORDER, Screen(InHeader(250)));
    const std::vector<std::pair<TColumnIndex, cl::TMouseButton>> expected{{1, cl::mbRight}, {2, cl::mbMiddle}};
    EXPECT_EQ(clicks, expected);
    // The click index keeps the column of the latest click, here the middle click on column 2.
    EXPECT_EQ(Columns().ClickIndex(), 2);
}

TEST_F(HeaderInputTest, TheCursorShowsTheSplittersAndTheApplicationMayChangeIt) {
    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoHeightResize});
    const HCURSOR columnSplit = cl::Screen->Cursors(CursorHeaderSplit);
    const HCURSOR heightSplit = cl::Screen->Cursors(CursorVerticalSplit);
    ASSERT_NE(columnSplit, nullptr);
    ASSERT_NE(heightSplit, nullptr);
    // If both cursors were the same handle, the cases below could not tell one splitter from the
    // other.
    ASSERT_NE(columnSplit, heightSplit);
    struct Case {
        cl::TPoint at;
        HCURSOR cursor;
    };
    // A null cursor stands for a point on no splitter, one on a caption and one in the client
    // area. There the test only asks that the column splitter cursor is not shown.
    const Case cases[] = {
        {InHeader(101), columnSplit}, {{50, -1}, heightSplit}, {InHeader(50), nullptr}, {{50, 80}, nullptr}};
    for (const Case& c : cases) {
        // WM_SETCURSOR carries no mouse position, so the real cursor is moved to the point first.
        // The arrow is set as well, so that a splitter cursor left by the previous case cannot
        // pass for a result of this one.
        const cl::TPoint screen = t->ClientToScreen(c.at);
        ::SetCursorPos(screen.X, screen.Y);
        ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
        const LRESULT handled = Send(WM_SETCURSOR, WPARAM(Window()), MAKELPARAM(HTBORDER, WM_MOUSEMOVE));
        if (c.cursor != nullptr) {
            // A result of 1 tells the system that the cursor has been set, which stops the default
            // handling from replacing it.
            EXPECT_EQ(handled, 1) << c.at.X << "," << c.at.Y;
            EXPECT_EQ(::GetCursor(), c.cursor) << c.at.X << "," << c.at.Y;
        } else {
            EXPECT_NE(::GetCursor(), columnSplit) << c.at.X << "," << c.at.Y;
        }
    }
    HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
    // The handler gets the cursor by reference and its choice wins, even over a plain caption
    // where no splitter cursor would be shown.
    Tree().OnGetHeaderCursor = [&](TVTHeader&, void*& cursor) { cursor = hand; };
    const cl::TPoint caption = t->ClientToScreen(InHeader(50));
    ::SetCursorPos(caption.X, caption.Y);
    EXPECT_EQ(Send(WM_SETCURSOR, WPARAM(Window()), MAKELPARAM(HTBORDER, WM_MOUSEMOVE)), 1);
    EXPECT_EQ(::GetCursor(), hand);
}

TEST_F(HeaderInputTest, AClickOnAHeaderCheckBoxTogglesIt) {
    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoShowImages});
    TVTreeColumn& column = t.Column(1);
    column.SetCheckBox(true);
    // The header is painted before the rectangle of the check box is read, as the click is aimed
    // at the place where the box was drawn.
    headertest::PaintHeader(*t);
    ASSERT_TRUE(column.HasImage());
    int boxClicks = 0;
    int captionClicks = 0;
    Tree().OnHeaderCheckBoxClick = [&](TVTHeader&, TColumnIndex, cl::TMouseButton, cl::TShiftState, int, int) {
        ++boxClicks;
    };
    Tree().OnHeaderClick = [&](TVTHeader&, TColumnIndex, cl::TMouseButton, cl::TShiftState, int, int) {
        ++captionClicks;
    };
    const cl::TRect box = column.ImageRect();
    // The rectangle is relative to the header's top, which is what InHeader expects for y. The
    // centre keeps clear of the box's edges.
    const cl::TPoint onBox = InHeader((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
    NcDown(onBox);
    Up(onBox);
    EXPECT_EQ(column.CheckState(), csCheckedNormal);
    EXPECT_EQ(boxClicks, 1);
    EXPECT_EQ(captionClicks, 0);
    // This point lies to the right of the box but still in column 1, so the click belongs to the
    // caption and leaves the check state alone.
    NcDown(InHeader(box.Right + 40));
    Up(InHeader(box.Right + 40));
    EXPECT_EQ(captionClicks, 1);
    EXPECT_EQ(column.CheckState(), csCheckedNormal);
}

// Moves over the header set the hover column, but a mouse that leaves sends the header no further
// move. The timer therefore compares the real cursor position with the header and clears the
// hover.
TEST_F(HeaderInputTest, HoverFollowsTheMouseAndThePollClearsItOutsideTheHeader) {
    Send(WM_NCMOUSEMOVE, HTBORDER, Screen(InHeader(150)));
    EXPECT_EQ(Columns().HoverIndex(), 1);
    // The poll keeps the hover while the cursor is over the header...
    ::SetCursorPos(t->ClientToScreen(InHeader(150)).X, t->ClientToScreen(InHeader(150)).Y);
    // The timer message is sent by hand, so the test neither waits for the interval nor depends on
    // it.
    Send(WM_TIMER, TBaseVTree::HeaderTimer, 0);
    EXPECT_EQ(Columns().HoverIndex(), 1);
    // ...and drops it once the cursor left.
    const cl::TPoint away = t->ClientToScreen({150, 150});
    ::SetCursorPos(away.X, away.Y);
    Send(WM_TIMER, TBaseVTree::HeaderTimer, 0);
    EXPECT_EQ(Columns().HoverIndex(), NoColumn);
}

// The same two double clicks are sent twice: without the options nothing changes, with them column
// 0 takes its fitted width and the header its minimum height.
TEST_F(HeaderInputTest, DoubleClicksOnTheEdgesDoNothingWithoutTheirOptions) {
    const int widthBefore = t.Column(0).Width();
    const int heightBefore = t->Header().Height();
    Send(WM_NCLBUTTONDBLCLK, HTBORDER, Screen(InHeader(100)));
    Send(WM_NCLBUTTONDBLCLK, HTBORDER, Screen({50, -1}));
    EXPECT_EQ(t.Column(0).Width(), widthBefore);
    EXPECT_EQ(t->Header().Height(), heightBefore);

    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoDblClickResize, hoHeightDblClickResize});
    header.SetMinHeight(12);
    // A fixed answer replaces the measured width, so the result does not depend on fonts or
    // contents.
    Tree().OnAfterGetMaxColumnWidth = [](TVTHeader&, TColumnIndex, int& width) { width = 42; };
    Send(WM_NCLBUTTONDBLCLK, HTBORDER, Screen(InHeader(100)));
    EXPECT_EQ(t.Column(0).Width(), 42);
    // The splitter at 100 belongs to column 0, so its right neighbour must keep its width.
    EXPECT_EQ(t.Column(1).Width(), 120);
    Send(WM_NCLBUTTONDBLCLK, HTBORDER, Screen({50, -1}));
    EXPECT_EQ(header.Height(), 12);
}

TEST_F(HeaderInputTest, AutoFitFitsTheRangeAndRestoreGivesTheWidthsBack) {
    // Gives each column a width of its own: 30 for column 0, 40 for column 1 and 50 for column 2.
    // The last is never applied, because the next handler refuses that column and it stays at 80.
    Tree().OnAfterGetMaxColumnWidth = [](TVTHeader&, TColumnIndex column, int& width) { width = 30 + 10 * column; };
    Tree().OnBeforeAutoFitColumn = [](TVTHeader&, TColumnIndex column, TSmartAutoFitType&, bool& allowed) {
        allowed = column != 2;
    };
    std::vector<TColumnIndex> fitted;
    Tree().OnAfterAutoFitColumn = [&](TVTHeader&, TColumnIndex column) { fitted.push_back(column); };
    Tree().AutoFitColumns(false);
    EXPECT_EQ(fitted, (std::vector<TColumnIndex>{0, 1}));
    EXPECT_EQ(t.Column(0).Width(), 30);
    EXPECT_EQ(t.Column(1).Width(), 40);
    EXPECT_EQ(t.Column(2).Width(), 80);
    // Brings back the widths from before the fit, 100 and 120.
    Tree().RestoreColumns();
    EXPECT_EQ(t.Column(0).Width(), 100);
    EXPECT_EQ(t.Column(1).Width(), 120);
    fitted.clear();
    // The last two arguments are the first and last column of the range, both included, so 1, 1
    // fits column 1 alone.
    Tree().AutoFitColumns(false, smaUseColumnOption, 1, 1);
    EXPECT_EQ(fitted, std::vector<TColumnIndex>{1});
}

// Each tracking, dragging and edge double click asks its handler first; a
// refusal leaves what the gesture would have changed, and the same gesture
// without the handler changes it.
TEST_F(HeaderInputTest, AGestureItsHandlerRefusesChangesNothing) {
    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoHeightResize, hoDblClickResize, hoHeightDblClickResize});
    header.SetMinHeight(12);
    Tree().OnAfterGetMaxColumnWidth = [](TVTHeader&, TColumnIndex, int& width) { width = 42; };
    // One handler for several signatures: it takes any arguments and sets the last one to false.
    // std::tie keeps references, so the write reaches the caller's flag. For the height handler
    // with four arguments it picks element 3, the bool. It fits only events whose last parameter
    // is that flag.
    const auto refuse = [](auto&&... args) { std::get<sizeof...(args) - 1>(std::tie(args...)) = false; };
    struct Case {
        const char* gesture;
        std::function<void()> setRefusal;
        std::function<void()> play;
        // Reads the one value that the gesture changes when allowed; it is compared before and
        // after each play.
        std::function<int()> measure;
    };
    // In this order each gesture finds the columns where the one before,
    // allowed, left them.
    const Case cases[] = {
        {"a splitter dragged", [&] { Tree().OnColumnWidthTracking = refuse; },
         [&] {
             NcDown(InHeader(220));
             Move(InHeader(250));
             Up(InHeader(250));
         },
         [&] { return t.Column(1).Width(); }},
        {"the lower edge dragged", [&] { Tree().OnHeaderHeightTracking = refuse; },
         [&] {
             NcDown({50, -1});
             Move({50, 10});
             Up({50, 10});
         },
         [&] { return header.Height(); }},
        {"a splitter double-clicked", [&] { Tree().OnColumnWidthDblClickResize = refuse; },
         [&] { Send(WM_NCLBUTTONDBLCLK, HTBORDER, Screen(InHeader(250))); }, [&] { return t.Column(1).Width(); }},
        {"the lower edge double-clicked", [&] { Tree().OnHeaderHeightDblClickResize = refuse; },
         [&] {
             Send(WM_NCLBUTTONDBLCLK, HTBORDER, Screen({50, -1}));
         },
         [&] { return header.Height(); }},
        {"a caption dragged", [&] { Tree().OnHeaderDragging = refuse; },
         [&] {
             // By now column 1 is 42 wide, so column 2 spans 142..222. Releasing at 200, in its
             // right half, moves column 0 from position 0 to 2.
             NcDown(InHeader(50));
             Move(InHeader(200));
             Up(InHeader(200));
         },
         [&] { return static_cast<int>(t.Column(0).Position()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        const int before = c.measure();
        c.setRefusal();
        c.play();
        EXPECT_EQ(c.measure(), before) << "refused";
        EXPECT_TRUE(header.States().Empty());
        // All refusals are removed, whichever one was set, so the second play runs without any.
        Tree().OnColumnWidthTracking = nullptr;
        Tree().OnHeaderHeightTracking = nullptr;
        Tree().OnHeaderDragging = nullptr;
        Tree().OnColumnWidthDblClickResize = nullptr;
        Tree().OnHeaderHeightDblClickResize = nullptr;
        c.play();
        // Without this second play the first check would prove little: a gesture that missed its
        // target would also change nothing.
        EXPECT_NE(c.measure(), before) << "allowed";
    }
}

// The height handler may move the point the new height is taken from.
TEST_F(HeaderInputTest, TheHeightHandlerMayChangeThePointTheHeightFollows) {
    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoHeightResize});
    const int before = header.Height();
    std::vector<int> asked;
    // The point comes by reference and the height is computed from what the handler leaves in it.
    // The mouse is at y 10, but the header grows by only 3.
    Tree().OnHeaderHeightTracking = [&](TVTHeader&, cl::TPoint& p, cl::TShiftState, bool&) {
        asked.push_back(p.Y);
        p.Y = 3;
    };
    NcDown({50, -1});
    Move({50, 10});
    Up({50, 10});
    // A single entry shows that the handler is asked for the move and not again for the release.
    EXPECT_EQ(asked, std::vector<int>{10});
    EXPECT_EQ(header.Height(), before + 3);
}

// The header's own mouse events: x as given, y counted from the header's top
// (the client button-up, after a captured press, passes the client point).
TEST_F(HeaderInputTest, TheMouseEventsOfTheHeaderCarryTheirButtonAndPoint) {
    std::vector<std::string> events;
    Tree().OnHeaderMouseDown = [&](TVTHeader&, cl::TMouseButton b, cl::TShiftState, int x, int y) {
        events.push_back("down " + std::to_string(static_cast<int>(b)) + " " + std::to_string(x) + "," +
                         std::to_string(y));
    };
    Tree().OnHeaderMouseUp = [&](TVTHeader&, cl::TMouseButton b, cl::TShiftState, int x, int y) {
        events.push_back("up " + std::to_string(static_cast<int>(b)) + " " + std::to_string(x) + "," +
                         std::to_string(y));
    };
    Tree().OnHeaderMouseMove = [&](TVTHeader&, cl::TShiftState, int x, int y) {
        events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    // Needed for the one event that passes a client y: the left release at header y 8 is reported
    // as 8 minus the header height.
    const int h = HeaderHeight();
    Send(WM_NCMOUSEMOVE, HTBORDER, Screen(InHeader(60, 5)));
    NcDown(InHeader(150, 8));
    Up(InHeader(150, 8));
    // The right button takes no capture, so its release is a non-client message too and keeps y
    // counted from the header's top, 4.
    Send(WM_NCRBUTTONDOWN, HTBORDER, Screen(InHeader(250, 4)));
    Send(WM_NCRBUTTONUP, HTBORDER, Screen(InHeader(250, 4)));
    const std::string left = std::to_string(static_cast<int>(cl::mbLeft));
    const std::string right = std::to_string(static_cast<int>(cl::mbRight));
    const std::vector<std::string> expected{
        "move 60,5",
        "down " + left + " 150,8",
        "up " + left + " 150," + std::to_string(8 - h),
        "down " + right + " 250,4",
        "up " + right + " 250,4",
    };
    EXPECT_EQ(events, expected);
}

// Which widths an auto-fit measures the smart way (from the rows in view):
// every column, none, or those with the smart-resize option; the handler
// before the fit may choose another way for the whole range, and the
// handler after it comes once, after the last column.
TEST_F(HeaderInputTest, AnAutoFitMeasuresSmartlyAsItsTypeOrTheColumnsOptionSays) {
    // Only column 1 has the option, so fitting by column option must give false, true, false,
    // which differs from both the all and the none pattern.
    t.Column(1).SetOptions(t.Column(1).Options() + TVTColumnOptions{coSmartResize});
    struct Case {
        TSmartAutoFitType asked;
        // The type the handler before the fit puts in place of the one asked for; empty means that
        // it leaves the type alone.
        std::optional<TSmartAutoFitType> chosenByHandler;
        std::vector<bool> smart;
    };
    const Case cases[] = {
        {smaUseColumnOption, std::nullopt, {false, true, false}},  {smaAllColumns, std::nullopt, {true, true, true}},
        {smaNoColumn, std::nullopt, {false, false, false}},        {smaNoColumn, smaAllColumns, {true, true, true}},
        {smaAllColumns, smaUseColumnOption, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.asked));
        std::vector<bool> smart;
        std::vector<std::string> order;
        // The handlers refer to vectors that live for one case only, so they are set anew in each
        // case.
        Tree().OnBeforeAutoFitColumns = [&](TVTHeader&, TSmartAutoFitType& type) {
            order.push_back("before");
            if (c.chosenByHandler) type = *c.chosenByHandler;
        };
        // Called once for each column before it is measured, with the flag already set from the
        // type in force. Recording it shows the way chosen without having to compare widths.
        Tree().OnBeforeGetMaxColumnWidth = [&](TVTHeader&, TColumnIndex, bool& useSmart) { smart.push_back(useSmart); };
        Tree().OnAfterAutoFitColumn = [&](TVTHeader&, TColumnIndex column) {
            order.push_back("column " + std::to_string(column));
        };
        Tree().OnAfterAutoFitColumns = [&](TVTHeader&) { order.push_back("after"); };
        Tree().AutoFitColumns(false, c.asked);
        EXPECT_EQ(smart, c.smart);
        EXPECT_EQ(order, (std::vector<std::string>{"before", "column 0", "column 1", "column 2", "after"}));
    }
}

// A click on a caption's image goes to the image handler; without one it is
// a click on the caption.
TEST_F(HeaderInputTest, AClickOnACaptionImageGoesToTheImageHandlerOrElseIsACaptionClick) {
    TVTHeader& header = t->Header();
    header.SetOptions(header.Options() + TVTHeaderOptions{hoShowImages});
    cl::TImageList images(nullptr, 16, 16);
    cl::TBitmap picture(16, 16, cl::pf24bit);
    picture.Canvas().Brush().SetColor(cl::clRed);
    picture.Canvas().FillRect({0, 0, 16, 16});
    // Fuchsia is the transparent colour here, and as the picture is all red, the whole 16 by 16
    // image stays opaque.
    images.AddMasked(picture, cl::clFuchsia);
    Tree().SetHeaderImages(&images);
    TVTreeColumn& column = t.Column(1);
    column.SetImageIndex(0);
    headertest::PaintHeader(*t);
    ASSERT_TRUE(column.HasImage());
    std::vector<std::string> clicks;
    Tree().OnHeaderClick = [&](TVTHeader&, TColumnIndex c, cl::TMouseButton, cl::TShiftState, int, int) {
        clicks.push_back("caption " + std::to_string(c));
    };
    Tree().OnHeaderImageClick = [&](TVTHeader&, TColumnIndex c, cl::TMouseButton, cl::TShiftState, int, int) {
        clicks.push_back("image " + std::to_string(c));
    };
    const cl::TRect image = column.ImageRect();
    const cl::TPoint onImage = InHeader((image.Left + image.Right) / 2, (image.Top + image.Bottom) / 2);
    NcDown(onImage);
    Up(onImage);
    Tree().OnHeaderImageClick = nullptr;
    NcDown(onImage);
    Up(onImage);
    EXPECT_EQ(clicks, (std::vector<std::string>{"image 1", "caption 1"}));
    // The image list is a local and is destroyed before the fixture's tree, so the tree must let
    // go of it first.
    Tree().SetHeaderImages(nullptr);
}

// The boxes of the frame update regions the window is asked to paint, in
// its client coordinates (the header lies above the client area).
class FramePaintLog {
public:
    // Puts its own window procedure in front of the window's and keeps the old one to pass
    // messages on. The log must be destroyed while the window still exists, and only one may live
    // at a time because current_ is shared.
    explicit FramePaintLog(HWND window) : window_(window) {
        current_ = this;
        previous_ = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FramePaintLog::Proc)));
    }
    // Puts the old procedure back before clearing current_, so no message arrives at Proc when
    // there is no log to look up.
    ~FramePaintLog() {
        ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        current_ = nullptr;
    }
    FramePaintLog(const FramePaintLog&) = delete;
    FramePaintLog& operator=(const FramePaintLog&) = delete;

    std::vector<RECT> boxes;

private:
    // Records the box of each frame paint and then passes every message on, so the window still
    // paints and behaves as usual.
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCPAINT && current_ != nullptr) {
            RECT box{};
            // A wParam of 1 means the whole frame and is no region handle, so the window rectangle
            // is used. Either way the box is in screen coordinates and is mapped to client ones,
            // where the header's top is negative.
            if (wParam == 1)
                ::GetWindowRect(window, &box);
            else
                ::GetRgnBox(reinterpret_cast<HRGN>(wParam), &box);
            ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
            current_->boxes.push_back(box);
        }
        return ::CallWindowProcW(current_->previous_, window, message, wParam, lParam);
    }

    // A window procedure receives no user data, so the running log is reached through this static
    // pointer.
    static inline FramePaintLog* current_ = nullptr;
    HWND window_;
    WNDPROC previous_ = nullptr;
};

TEST_F(HeaderInputTest, AResizedColumnRepaintsTheHeaderFromItsLeftEdgeOrWholeWithFullRepaint) {
    TVTHeader& header = t->Header();
    // Paints left over from changing the options are flushed before the log is installed, so the
    // log sees only the resize. Column 1 grows by 20 in each pass, but its left edge stays at 100.
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full repaint" : "from the column on");
        header.SetOptions(full ? header.Options() + TVTHeaderOptions{hoFullRepaintOnResize}
                               : header.Options() - TVTHeaderOptions{hoFullRepaintOnResize});
        ::UpdateWindow(Window());
        FramePaintLog log(Window());
        t.Column(1).SetWidth(t.Column(1).Width() + 20);
        ::UpdateWindow(Window());
        // One box means that the resize caused a single frame paint, with nothing split off or
        // painted twice.
        ASSERT_EQ(log.boxes.size(), 1u);
        const RECT box = log.boxes.front();
        EXPECT_EQ(box.top, -HeaderHeight()) << "the header is part of the update";
        EXPECT_EQ(box.left, full ? 0 : t.Column(1).Left());
        EXPECT_EQ(box.right, t->HeaderRect().Width());
    }
}

// The mouse goes from 280, 6 to 290, 10, that is 10 to the right and 4 down. The image follows
// both ways when free, and only the 10 sideways when restricted.
TEST_F(HeaderInputTest, ADraggedColumnImageFollowsOnlySidewaysWithRestrictedDrag) {
    TVTHeader& header = t->Header();
    for (bool restrict : {false, true}) {
        SCOPED_TRACE(restrict ? "restricted" : "free");
        header.SetOptions(restrict ? header.Options() + TVTHeaderOptions{hoRestrictDrag}
                                   : header.Options() - TVTHeaderOptions{hoRestrictDrag});
        NcDown(InHeader(50, 6));
        Move(InHeader(280, 6));
        const TVTDragImage* image = Tree().HeaderInput().DragImage();
        ASSERT_NE(image, nullptr);
        const cl::TRect start = image->GetDragImageRect();
        Move(InHeader(290, 10));
        const cl::TRect moved = image->GetDragImageRect();
        EXPECT_EQ(moved.Left - start.Left, 10);
        EXPECT_EQ(moved.Top - start.Top, restrict ? 0 : 4);
        // Cancelling instead of dropping keeps the column order, so the second pass drags the same
        // column from the same place.
        Send(WM_KEYDOWN, VK_ESCAPE, 0);
        ASSERT_EQ(Tree().HeaderInput().DragImage(), nullptr);
    }
}

// Synthesised input: the capture carries the mouse from the non-client
// button-down to the client messages, also outside the window.
class HeaderRealInputTest : public HeaderInputTest {
protected:
    // The synthesised mouse goes through the system's own input queue rather than directly to the
    // window, so the form is brought to the front first.
    void SetUp() override { ::SetForegroundWindow(t.form->Handle()); }
    // Absolute mouse input counts 0..65535 across the primary screen instead of pixels. On a
    // screen 1920 wide, x 1919 becomes 65535 and x 960 becomes 32784.
    static void MouseTo(cl::TPoint screen, DWORD flags = 0) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        const int w = ::GetSystemMetrics(SM_CXSCREEN) - 1;
        const int h = ::GetSystemMetrics(SM_CYSCREEN) - 1;
        input.mi.dx = screen.X * 65535 / w;
        input.mi.dy = screen.Y * 65535 / h;
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
        ::SendInput(1, &input, sizeof(input));
    }
    cl::TPoint OnScreen(cl::TPoint client) { return t->ClientToScreen(client); }
    // Presses at start and waits for the header to take the mouse.
    void Press(cl::TPoint start, THeaderState pending) {
        ASSERT_TRUE(testing_support::MouseTaken(OnScreen(start)));
        MouseTo(OnScreen(start), MOUSEEVENTF_LEFTDOWN);
        // SendInput only queues the event, so messages are pumped until the header shows the
        // pending state. Going on at once could send the next move before the press was handled.
        ASSERT_TRUE(wintest::PumpUntil([&] { return t->Header().States().Contains(pending); }));
        EXPECT_EQ(::GetCapture(), Window());
    }
    // Waits until the states are empty, which marks the end of the gesture; only then is the
    // capture known to be released and the result ready to check.
    void Release(cl::TPoint client) {
        MouseTo(OnScreen(client), MOUSEEVENTF_LEFTUP);
        ASSERT_TRUE(wintest::PumpUntil([&] { return t->Header().States().Empty(); }));
        EXPECT_NE(::GetCapture(), Window());
    }
};

TEST_F(HeaderRealInputTest, ADraggedColumnDroppedAfterTheLastTakesTheLastPosition) {
    Press(InHeader(50), hsDragPending);
    // A step just outside column 0 comes first, so the drag is under way before the mouse jumps to
    // the right half of column 2.
    MouseTo(OnScreen(InHeader(110)));
    MouseTo(OnScreen(InHeader(285)));
    // Moves are handled later than they are sent, so the target must have been reached before the
    // button goes up.
    ASSERT_TRUE(wintest::PumpUntil([&] { return Columns().DropTarget() == 2; }));
    Release(InHeader(285));
    EXPECT_EQ(Order(), (std::vector<TColumnIndex>{1, 2, 0}));
}

TEST_F(HeaderRealInputTest, AColumnReleasedOutsideTheWindowIsDraggedOut) {
    std::vector<TColumnIndex> out;
    Tree().OnHeaderDraggedOut = [&](TVTHeader&, TColumnIndex c, cl::TPoint) { out.push_back(c); };
    Press(InHeader(150), hsDragPending);
    MouseTo(OnScreen(InHeader(260)));
    ASSERT_TRUE(wintest::PumpUntil([&] { return Columns().DropTarget() == 2; }));
    // The point is checked before the release, as the button would otherwise go up over something
    // the test did not expect. Only the capture brings this release back to the tree.
    ASSERT_TRUE(testing_support::MouseTaken(OnScreen({260, 260})));
    Release({260, 260});
    EXPECT_EQ(out, std::vector<TColumnIndex>{1});
    EXPECT_EQ(Order(), (std::vector<TColumnIndex>{0, 1, 2}));
}

TEST_F(HeaderRealInputTest, ASplitterDraggedWithTheMouseTracksTheWidth) {
    // x 100 is the right edge of column 0, which starts at 0, so the width must follow the mouse x
    // exactly, to 140.
    Press(InHeader(100), hsColumnWidthTrackPending);
    MouseTo(OnScreen(InHeader(140)));
    ASSERT_TRUE(wintest::PumpUntil([&] { return t.Column(0).Width() == 140; }));
    Release(InHeader(140));
    EXPECT_EQ(t.Column(0).Width(), 140);
}

} // namespace
