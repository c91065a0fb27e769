// Scrolling without the scroll bars: the mouse wheel, wheel panning with its
// indicator window, and automatic scrolling near the edges on timer 4.
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/handles/PaintDC.h"
#include "classlib/gui/ole/DragManager.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/mouse/TVTPanningIndicator.h"
#include "treeview/transfer/TVTDragManager.h"
#include "treeview/tree/TVTWindowTree.h"

#include <cmath>
#include <cstdlib>

namespace tv {

namespace {

// Within this distance of the panning origin nothing scrolls.
constexpr int PanningDeadZone = 8;
// Timer period while panning; other automatic scrolling uses autoScrollDelay_ first and then
// autoScrollInterval_.
constexpr std::uint32_t PanningInterval = 20;

} // namespace

// Null while no panning indicator exists.
HWND TVTWindowTree::PanningWindow() const {
    return panningIndicator_ ? panningIndicator_->Window() : nullptr;
}

std::int32_t TVTWindowTree::WheelScrollLines() const {
    // The 3 stays in force if the system query fails.
    UINT lines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // The system's "one page per notch" setting is returned as -1, which HandleMouseWheel tests
    // for.
    return lines == WHEEL_PAGESCROLL ? -1 : static_cast<std::int32_t>(lines);
}

// --- what a scroll does beside the client area

void TVTWindowTree::ScrollOffsetChanging() {
    // A hint belongs to what was under the pointer before the content moved.
    if (cl::Application) cl::Application->CancelHint();
}

void TVTWindowTree::ShowLibDragImage(bool show) {
    // The image lies on the screen over the window: scrolled with it, it
    // would leave a copy of itself behind.
    if (show)
        cl::DragManager::ShowDragImage();
    else
        cl::DragManager::HideDragImage();
}

// Returns true when a background picture is shown: the child windows have then been moved by dx
// and dy and the whole window invalidated. On false nothing has been done.
bool TVTWindowTree::MoveChildWindows(int dx, int dy) {
    // A background picture cannot be scrolled (a tiled or static picture does
    // not move with the rows): the window is painted anew, and the child
    // windows (an editor) move with the content by themselves.
    if (!TreeOptions().PaintOptions().Contains(toShowBackground)) return false;
    // Only a non-empty bitmap counts as a picture here; any other graphic gives false.
    const auto* picture = dynamic_cast<const cl::TBitmap*>(background_.Graphic());
    if (picture == nullptr || picture->Empty()) return false;
    // BeginDeferWindowPos wants the number of windows in advance, hence two passes over the
    // children.
    int count = 0;
    for (HWND child = ::GetWindow(Handle(), GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        ++count;
    if (count > 0) {
        HDWP batch = ::BeginDeferWindowPos(count);
        for (HWND child = ::GetWindow(Handle(), GW_CHILD); child != nullptr && batch != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            // GetWindowRect gives screen coordinates, but a child is positioned relative to its
            // parent's client area.
            RECT r{};
            ::GetWindowRect(child, &r);
            ::MapWindowPoints(HWND_DESKTOP, Handle(), reinterpret_cast<POINT*>(&r), 2);
            // Windows may return a new handle or null. After null the batch is lost, so the loop
            // ends and EndDeferWindowPos is not called.
            batch = ::DeferWindowPos(batch, child, nullptr, r.left + dx, r.top + dy, 0, 0,
                                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (batch != nullptr) ::EndDeferWindowPos(batch);
    }
    Invalidate();
    return true;
}

void TVTWindowTree::TrackHotNodeAfterScroll() {
    // The pointer stayed, the rows moved under it (a key, the wheel, a bar).
    if (!HandleAllocated()) return;
    // No mouse message comes when only the rows move, so the pointer's position is asked for.
    // Outside the client area the hot node stays as it is.
    const cl::TPoint p = ScreenToClient(cl::TMouse::CursorPos());
    if (ClientRect().Contains(p)) TrackHotNode(p.X, p.Y);
}

// --- the wheel

void TVTWindowTree::HandleMouseWheel(cl::TMessage& message) {
    // Turning the wheel ends a panning in progress, even if the handler then takes the message.
    EndWheelPanning();
    const cl::TCMMouseWheel wheel{message};
    const cl::TShiftState shift = wheel.ShiftState();
    if (DoMouseWheel(shift, wheel.WheelDelta(), wheel.Pos())) {
        message.Result = 1;
        return;
    }
    message.Result = 1;
    // Windows reports 120 per notch. The division is kept in floating point because fine wheels
    // send parts of a notch.
    const double notches = wheel.WheelDelta() / 120.0;
    const std::int32_t lines = WheelScrollLines();
    // The wheel scrolls vertically unless Shift is held or the content already fits in height;
    // then it scrolls sideways.
    if (ClientHeight() < static_cast<int>(RangeY()) && !shift.Contains(cl::ssShift)) {
        const bool pageMode = shift.Contains(cl::ssCtrl) || lines == -1;
        // With 3 lines and a default row height of 18, one notch moves 54 pixels; in page mode it
        // moves one client height. Positive amounts raise OffsetY towards 0, which is the top.
        const double amount =
            pageMode ? ClientHeight() * notches : lines * notches * static_cast<double>(DefaultNodeHeight());
        SetOffsetY(OffsetY() + static_cast<std::int32_t>(std::trunc(amount)));
        return;
    }
    const TVTreeColumns& columns = Header().Columns();
    double amount = 0;
    // A sideways page leaves out the fixed columns, which do not scroll: 600 pixels with 100 fixed
    // give 500 per notch.
    if (shift.Contains(cl::ssCtrl))
        amount = (ClientWidth() - (Header().UseColumns() ? columns.GetVisibleFixedWidth() : 0)) * notches;
    else
        amount = static_cast<double>(columns.GetScrollWidth()) * lines * notches;
    // A notch away from the user moves the content's start into view, which
    // lies on the right in right-to-left alignment.
    if (UseRightToLeftAlignment()) amount = -amount;
    SetOffsetX(OffsetX() + static_cast<std::int32_t>(std::trunc(amount)));
}

// --- wheel panning

void TVTWindowTree::BeginWheelPanning(cl::TPoint position) {
    // Panning and automatic scrolling share ScrollTimer, so a running one is stopped before it is
    // set with the panning interval below.
    StopTreeTimer(ScrollTimer);
    DoStateChange({tsWheelPanning, tsWheelScrolling});
    const bool wide = ClientWidth() < static_cast<int>(RangeX());
    const bool tall = ClientHeight() < static_cast<int>(RangeY());
    // The picture shows the directions that can scroll; when neither can, it is the vertical one.
    const TVTPanningImage image = wide && tall ? TVTPanningImage::MoveAll
                                  : wide       ? TVTPanningImage::MoveEW
                                               : TVTPanningImage::MoveNS;
    // The origin is a client point; the indicator sits on the screen.
    panningIndicator_.reset(new TVTPanningIndicator(Handle(), ClientToScreen(position), image));
    // The handler holds this tree's pointer, so EndWheelPanning takes it away before the indicator
    // goes.
    panningIndicator_->SetHandler([this](cl::TMessage& message) { PanningIndicatorProc(message); });
    SetFocus();
    ::SetCapture(Handle());
    // The timer runs for the whole panning, and each tick scrolls by the pointer's current
    // distance from the origin.
    SetTreeTimer(ScrollTimer, PanningInterval);
}

// Does nothing when no panning is on, so HandleMouseWheel can call it without asking.
void TVTWindowTree::EndWheelPanning() {
    if (!Panning()) return;
    StopTreeTimer(ScrollTimer);
    // ReleaseCapture sends WM_CAPTURECHANGED at once, and code run by it must find these states
    // already cleared.
    DoStateChange({}, {tsWheelPanning, tsWheelScrolling});
    // Another window may have taken the capture meanwhile; that one must not be released.
    if (HandleAllocated() && ::GetCapture() == Handle()) ::ReleaseCapture();
    // The indicator's window still gets messages as it goes, while the member
    // already names none: they go to its own default handling.
    if (panningIndicator_) panningIndicator_->SetHandler(nullptr);
    panningIndicator_.reset();
    // UpdatePanningCursor skips a cursor equal to this one, so it is forgotten for the next
    // panning to set its cursor afresh.
    panningCursor_ = nullptr;
    if (cl::Screen != nullptr) ::SetCursor(cl::Screen->Cursors(Cursor()));
}

void TVTWindowTree::PanningIndicatorProc(cl::TMessage& message) {
    panningIndicator_->Default(message);
}

// Picks the cursor from the pointer's distance to the point of the last click, which is the origin
// of the panning.
void TVTWindowTree::UpdatePanningCursor(int x, int y) {
    const int dx = x - lastClickPos_.X;
    const int dy = y - lastClickPos_.Y;
    const bool wide = ClientWidth() < static_cast<int>(RangeX());
    const bool tall = ClientHeight() < static_cast<int>(RangeY());
    TVTPanningCursor kind = TVTPanningCursor::MoveNS;
    if (std::abs(dx) <= PanningDeadZone - 1 && std::abs(dy) <= PanningDeadZone - 1) {
        // Close to the origin the cursor shows where scrolling is possible, not a direction.
        kind = !wide ? TVTPanningCursor::MoveNS : tall ? TVTPanningCursor::MoveAll : TVTPanningCursor::MoveEW;
    } else if (wide && tall) {
        // 0 is left of or above the dead zone, 1 inside it, 2 beyond: dx = -20 and dy = 3 give
        // column 0 and row 1, so MoveW.
        const int column = dx < -PanningDeadZone ? 0 : dx < PanningDeadZone + 1 ? 1 : 2;
        const int row = dy < -PanningDeadZone ? 0 : dy < PanningDeadZone + 1 ? 1 : 2;
        // The first index is the horizontal one, so each line lists one column from top to bottom.
        static constexpr TVTPanningCursor table[3][3] = {
            {TVTPanningCursor::MoveNW, TVTPanningCursor::MoveW, TVTPanningCursor::MoveSW},
            {TVTPanningCursor::MoveN, TVTPanningCursor::MoveN, TVTPanningCursor::MoveS},
            {TVTPanningCursor::MoveNE, TVTPanningCursor::MoveE, TVTPanningCursor::MoveSE}};
        kind = table[column][row];
        // In the middle column the sign of dy decides and replaces the table's entry.
        if (column == 1) kind = dy < 0 ? TVTPanningCursor::MoveN : TVTPanningCursor::MoveS;
    } else if (wide) {
        // With one scrollable axis the other distance is ignored.
        kind = dx < 0 ? TVTPanningCursor::MoveW : TVTPanningCursor::MoveE;
    } else {
        kind = dy < 0 ? TVTPanningCursor::MoveN : TVTPanningCursor::MoveS;
    }
    HCURSOR cursor = TVTPanningIndicator::Cursor(kind);
    // Spares a SetCursor call on each move that keeps the same direction.
    if (cursor == panningCursor_) return;
    panningCursor_ = cursor;
    ::SetCursor(cursor);
}

// --- automatic scrolling

bool TVTWindowTree::IsOleDropTarget() {
    // A tree that has no drag manager yet is no drop target: asking for one
    // here would raise its handler on every mouse move.
    return dragManager_ && dragManager_->IsDropTarget();
}

// Panning works without toAutoScroll, but like the rest it needs a header with no state set.
// Otherwise a rubber band, an OLE drag over the tree or a drag of the class library must be under
// way.
bool TVTWindowTree::AutoScrollAllowed() {
    return (Panning() || TreeOptions().AutoOptions().Contains(toAutoScroll)) && Header().States().Empty() &&
           (MouseSelecting() || IsOleDropTarget() || TreeStates().Contains(tsLibDragging) || Panning());
}

// During panning the directions come from the distance to the origin, otherwise from the pointer's
// nearness to an edge beyond which there is more content.
TVTWindowTree::TScrollDirections TVTWindowTree::AutoScrollDirections(int x, int y) {
    TScrollDirections result;
    if (!AutoScrollAllowed()) return result;
    if (Panning()) {
        const int dx = x - lastClickPos_.X;
        const int dy = y - lastClickPos_.Y;
        // The comparison is strict: at a distance of 8 nothing scrolls, at 9 it does.
        if (dx < -PanningDeadZone) result.Include(sdLeft);
        if (dx > PanningDeadZone) result.Include(sdRight);
        if (dy < -PanningDeadZone) result.Include(sdUp);
        if (dy > PanningDeadZone) result.Include(sdDown);
        return result;
    }
    // The sensitive strip along each edge is one default row high, and as wide at the sides.
    const int zone = static_cast<int>(DefaultNodeHeight());
    if (x < zone && EffectiveOffsetX() != 0) result.Include(sdLeft);
    if (ClientWidth() + EffectiveOffsetX() < static_cast<int>(RangeX()) && x > ClientWidth() - zone)
        result.Include(sdRight);
    if (y < zone && OffsetY() != 0) result.Include(sdUp);
    // OffsetY is 0 at the top and negative below: with height 300, OffsetY -200 and RangeY 600,
    // 500 < 600 means there is more to show.
    if (ClientHeight() - OffsetY() < static_cast<int>(RangeY()) && y > ClientHeight() - zone) result.Include(sdDown);
    if (result.Empty()) return result;
    // The class library finds controls by screen position.
    if (!IsOleDropTarget() && cl::DragManager::FindDragTarget(ClientToScreen({x, y}), false) != this) return result;
    const std::uint32_t now = MouseTickCount();
    // 0 means that no start time has been taken. With a start at 5000 and a delay of 1000,
    // directions are returned from 6000 on and none before; the unsigned difference also holds
    // when the tick count wraps.
    if (dragScrollStart_ == 0) dragScrollStart_ = now;
    if (now - dragScrollStart_ >= autoScrollDelay_) return result;
    return {};
}

void TVTWindowTree::UpdateAutoScroll(int x, int y) {
    scrollDirections_ = AutoScrollDirections(x, y);
    // Panning started its own timer, so only the directions are updated for it.
    if (Panning()) return;
    const bool running = TreeStates().Intersects({tsScrolling, tsScrollPending});
    if (!scrollDirections_.Empty()) {
        // The delay is set once on entering the strip; setting it at each move would put the
        // scrolling off for as long as the mouse moves.
        if (!running) {
            DoStateChange({tsScrollPending});
            SetTreeTimer(ScrollTimer, autoScrollDelay_);
        }
    } else if (running) {
        // Leaving the strip ends both a waiting and a running scroll.
        StopTreeTimer(ScrollTimer);
        DoStateChange({}, {tsScrolling, tsScrollPending});
    }
}

void TVTWindowTree::HandleScrollTimer() {
    // The first tick ends the delay: the timer gets the scroll interval and the state turns from
    // pending to scrolling. This same tick already scrolls below.
    if (TreeStates().Contains(tsScrollPending)) {
        if (cl::Application) cl::Application->CancelHint();
        SetTreeTimer(ScrollTimer, autoScrollInterval_);
        DoStateChange({tsScrolling}, {tsScrollPending});
    }
    AutoScrollStep();
}

void TVTWindowTree::AutoScrollStep() {
    const cl::TPoint p = ScreenToClient(cl::TMouse::CursorPos());
    const cl::TRect client = ClientRect();
    const bool inside = client.Contains(p);
    const bool panning = Panning();
    const bool selecting = MouseSelecting();
    // A rubber band and panning go on with the pointer outside the window; any other drag pauses
    // there.
    if (!selecting && !inside && !panning) return;
    const int incrementX = ScrollBarOptions().HorizontalIncrement();
    // Capped so that a single increment never passes over more than the visible height.
    const int incrementY = std::min<int>(ScrollBarOptions().VerticalIncrement(), ClientHeight());
    int dx = 0;
    int dy = 0;
    if (scrollDirections_.Contains(sdUp)) {
        // Panning moves by the distance past the dead zone: origin 100 and pointer 80 give 12.
        // Outside the window the step grows with the distance, so an increment of 20 at 3 pixels
        // above gives 60.
        dy = panning ? lastClickPos_.Y - p.Y - PanningDeadZone : inside ? incrementY : incrementY * (client.Top - p.Y);
        // A direction whose end is reached is dropped, which lets the timer stop at the end of
        // this step.
        if (OffsetY() == 0) scrollDirections_.Exclude(sdUp);
    }
    if (scrollDirections_.Contains(sdDown)) {
        // Downward steps are negative: origin 100 and pointer 130 give -22 when panning.
        dy = panning  ? lastClickPos_.Y - p.Y + PanningDeadZone
             : inside ? -incrementY
                      : -incrementY * (p.Y - client.Bottom);
        if (ClientHeight() - OffsetY() == static_cast<int>(RangeY())) scrollDirections_.Exclude(sdDown);
    }
    if (scrollDirections_.Contains(sdLeft)) {
        dx = panning ? lastClickPos_.X - p.X - PanningDeadZone : inside ? incrementX : incrementX * (client.Left - p.X);
        if (EffectiveOffsetX() == 0) scrollDirections_.Exclude(sdLeft);
    }
    if (scrollDirections_.Contains(sdRight)) {
        dx = panning  ? lastClickPos_.X - p.X + PanningDeadZone
             : inside ? -incrementX
                      : -incrementX * (p.X - client.Right);
        if (ClientWidth() + EffectiveOffsetX() == static_cast<int>(RangeX())) scrollDirections_.Exclude(sdRight);
    }
    // In right-to-left alignment OffsetX runs the other way, as in HandleMouseWheel.
    if (UseRightToLeftAlignment()) dx = -dx;
    const cl::TPoint target{OffsetX() + dx, OffsetY() + dy};
    if (selecting) {
        const cl::TRect clip = cl::OffsetRect(client, dx, dy);
        ApplyScrollOffset(target, DefaultScrollUpdateFlags, &clip);
        // Must follow the scroll: the pointer has not moved, but the new offsets put a different
        // content position under it, and the band grows to that.
        MoveRubberBand(p.X, p.Y);
    } else if ((dx != 0 || dy != 0) && !IsOleDropTarget()) {
        ApplyScrollOffset(target, DefaultScrollUpdateFlags);
    }
    Update();
    // Panning keeps its timer even with no direction left, since the pointer may leave the dead
    // zone again; EndWheelPanning stops it.
    if (scrollDirections_.Empty() && !Panning()) {
        StopTreeTimer(ScrollTimer);
        DoStateChange({}, {tsScrolling, tsScrollPending});
    }
}

// Milliseconds since the system started, in 32 bits, so the value wraps after about 49.7 days; use
// differences only.
std::uint32_t TVTWindowTree::MouseTickCount() {
    return ::GetTickCount();
}

} // namespace tv
