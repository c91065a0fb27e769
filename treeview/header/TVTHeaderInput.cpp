// The header's mouse handling. The header lies in the tree's non-client area,
// so its clicks arrive as non-client messages with screen points; once a
// button-down over it started an interaction the mouse is captured and the
// rest arrives as client messages (the header at negative Y).
#include "treeview/header/TVTHeaderInput.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/handles/ClientDC.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/header/TVTHeaderBitmap.h"
#include "treeview/header/TVTHeaderPainter.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/tree/TVTWindowTree.h"

#include <windowsx.h>

#include <cstdlib>

namespace tv {

namespace {

// The height and width tracking flags, pending and active, which HandleCancel strips in one step.
constexpr THeaderStates TrackingStates{hsColumnWidthTracking, hsColumnWidthTrackPending, hsHeightTracking,
                                       hsHeightTrackPending};
// While one of these is set, HandleSetCursor leaves the cursor alone and a left button release
// counts as the end of an interaction.
constexpr THeaderStates InteractionStates{
    hsDragging,       hsDragPending,       hsColumnWidthTracking, hsColumnWidthTrackPending,
    hsHeightTracking, hsHeightTrackPending};
// Interval for HeaderTimer. Non-client moves stop arriving once the pointer has left the header,
// so HandleHeaderTimer polls the cursor to notice it.
constexpr UINT HeaderPollInterval = 50;

// The modifier keys and buttons as the keyboard has them now (non-client
// messages carry none).
cl::TShiftState KeyboardShiftState() {
    // GetKeyState is negative while a key is down. The result is built as an MK_ mask so that it
    // takes the same conversion as the WParam of client mouse messages.
    WPARAM keys = 0;
    if (::GetKeyState(VK_SHIFT) < 0) keys |= MK_SHIFT;
    if (::GetKeyState(VK_CONTROL) < 0) keys |= MK_CONTROL;
    if (::GetKeyState(VK_LBUTTON) < 0) keys |= MK_LBUTTON;
    if (::GetKeyState(VK_RBUTTON) < 0) keys |= MK_RBUTTON;
    if (::GetKeyState(VK_MBUTTON) < 0) keys |= MK_MBUTTON;
    return cl::KeysToShiftState(keys);
}

// The macros sign-extend each half. The header lies at negative Y, and a plain low or high word
// would turn -10 into 65526.
cl::TPoint PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

} // namespace

// Added to a client Y, this gives the Y within the header that the columns and the mouse events
// expect: with a height of 20, client Y -5 is header Y 15.
int TVTHeaderInput::HeaderHeight() const {
    return tree_.HeaderRect().Height();
}

cl::TPoint TVTHeaderInput::ToClient(cl::TPoint screen) const {
    POINT p{screen.X, screen.Y};
    ::ScreenToClient(tree_.Handle(), &p);
    return {p.x, p.y};
}

cl::TPoint TVTHeaderInput::ToScreen(cl::TPoint client) const {
    POINT p{client.X, client.Y};
    ::ClientToScreen(tree_.Handle(), &p);
    return {p.x, p.y};
}

// Brings both kinds of message to client coordinates, so the hit tests need only one system.
// Non-client messages carry screen points, client ones are already converted.
cl::TPoint TVTHeaderInput::MessagePoint(const cl::TMessage& message, bool nonClient) const {
    const cl::TPoint p = PointOf(message.LParam);
    return nonClient ? ToClient(p) : p;
}

cl::TPoint TVTHeaderInput::CursorClientPoint() const {
    return ToClient(cl::TMouse::CursorPos());
}

bool TVTHeaderInput::Interacting() const {
    return tree_.Header().States().Intersects(InteractionStates);
}

// Returns true when the message has been answered here. Some handlers do their work and still
// return false, such as those for size and hover, so that the message goes on.
bool TVTHeaderInput::ProcessHeaderMessage(cl::TMessage& message) {
    if (!tree_.HandleAllocated()) return false;
    switch (message.Msg) {
    case WM_SIZE:
        return HandleSize();
    case WM_KILLFOCUS:
        return HandleCancel();
    case WM_KEYDOWN:
        // Other keys never reach HandleCancel. Escape itself counts as answered only if an active
        // drag or tracking was ended.
        return message.WParam == VK_ESCAPE && HandleCancel();
    case WM_SETCURSOR:
        return HandleSetCursor(message);
    case WM_NCMOUSEMOVE:
        return HandleNcMouseMove(message);
    case WM_NCLBUTTONDOWN:
    case WM_LBUTTONDOWN:
        return HandleLeftButtonDown(message, message.Msg == WM_NCLBUTTONDOWN);
    case WM_MOUSEMOVE:
        // The move is claimed only during an interaction; otherwise it is left to the tree.
        if (!ProcessHeaderMouseMove(PointOf(message.LParam), cl::KeysToShiftState(message.WParam))) return false;
        message.Result = 0;
        return true;
    case WM_NCLBUTTONUP:
    case WM_LBUTTONUP:
        return HandleLeftButtonUp(message, message.Msg == WM_NCLBUTTONUP);
    case WM_NCRBUTTONDOWN:
        return HandleOtherButtonDown(message, cl::mbRight);
    case WM_NCMBUTTONDOWN:
        return HandleOtherButtonDown(message, cl::mbMiddle);
    case WM_NCRBUTTONUP:
        return HandleOtherButtonUp(message, cl::mbRight);
    case WM_NCMBUTTONUP:
        return HandleOtherButtonUp(message, cl::mbMiddle);
    case WM_NCLBUTTONDBLCLK:
        return HandleDoubleClick(message, cl::mbLeft, true);
    case WM_NCRBUTTONDBLCLK:
        return HandleDoubleClick(message, cl::mbRight, true);
    case WM_NCMBUTTONDBLCLK:
        return HandleDoubleClick(message, cl::mbMiddle, true);
    case WM_LBUTTONDBLCLK:
        return HandleDoubleClick(message, cl::mbLeft, false);
    case WM_TIMER:
        // The id is compared first, so other timers pass through unanswered.
        return message.WParam == TBaseVTree::HeaderTimer && HandleHeaderTimer();
    default:
        return false;
    }
}

bool TVTHeaderInput::HandleSize() {
    if (tree_.TreeStates().Contains(tsWindowCreating)) return false;
    TVTHeader& header = tree_.Header();
    // Columns are auto-sized unless that is already under way. With hsAutoSizing set, or without
    // hoAutoResize, the fixed area is rescaled instead, provided hsScaling does not show that this
    // too is running.
    if (header.Options().Contains(hoAutoResize) && !header.States().Contains(hsAutoSizing)) {
        header.Columns().AdjustAutoSize(InvalidColumn);
    } else if (!header.States().Contains(hsScaling)) {
        header.RescaleFixedArea();
    } else {
        return false;
    }
    Invalidate(NoColumn);
    return false;
}

// Ends a drag or a tracking without a drop or a click. Returns false if nothing more than a
// pending tracking was dropped, since no after-tracking event is due then.
bool TVTHeaderInput::HandleCancel() {
    TVTHeader& header = tree_.Header();
    // A copy taken before the flags are cleared, because it still has to tell which interaction
    // was active.
    THeaderStates states = header.States();
    if (states.Contains(hsDragging)) {
        ::ReleaseCapture();
        if (dragImage_) dragImage_->EndDrag();
        dragImage_.reset();
        states.Exclude(hsDragging);
        header.SetStates(states);
        header.Columns().SetDropTarget(NoColumn);
        Invalidate(NoColumn);
        return true;
    }
    // The tracking ends before its handlers hear of it: one that hides or
    // disables the tree, or frees it, ends nothing twice.
    header.SetStates(states - TrackingStates);
    // Only a tracking that really moved something has an end to report. The pending flags were
    // removed above without any event.
    if (!states.Contains(hsColumnWidthTracking) && !states.Contains(hsHeightTracking)) return false;
    ::ReleaseCapture();
    const cl::Survival alive{&tree_};
    // The handler may free the tree, so the height test that follows checks alive before it calls
    // a member.
    if (states.Contains(hsColumnWidthTracking)) DoAfterColumnWidthTracking(header.Columns().TrackIndex());
    if (alive && states.Contains(hsHeightTracking)) DoAfterHeightTracking();
    return true;
}

// Picks the cursor for the header and its splitters. Answering with Result 1 keeps the default
// handling from setting another one; false leaves the choice to it.
bool TVTHeaderInput::HandleSetCursor(cl::TMessage& message) {
    const TVTHeader& header = tree_.Header();
    // Only an interaction keeps the cursor: a flag such as a pending rescale
    // must not freeze it.
    if (tree_.ComponentState().Contains(cl::csDesigning) || header.States().Intersects(InteractionStates)) {
        message.Result = 1;
        return true;
    }
    const cl::TPoint p = CursorClientPoint();
    HCURSOR cursor = nullptr;
    // The height splitter is tested before the column splitters, in the same order as in
    // HandleLeftButtonDown, so the cursor matches what a press would start. OverColumnSplitter
    // also updates the track index.
    if (header.Options().Contains(hoHeightResize) && InHeaderSplitterArea(p))
        cursor = cl::Screen->Cursors(CursorVerticalSplit);
    else if (OverColumnSplitter(p))
        cursor = cl::Screen->Cursors(CursorHeaderSplit);
    else if (!InHeader(p))
        return false;
    // Over a plain part of the header the cursor is still null at this point. If it ends up null
    // or the ordinary arrow, nothing is set here.
    tree_.DoGetHeaderCursor(cursor);
    if (cursor == nullptr || cursor == ::LoadCursorW(nullptr, IDC_ARROW)) return false;
    ::SetCursor(cursor);
    message.Result = 1;
    return true;
}

// Reports the move, keeps the hover column up to date and starts the polling timer. It returns
// false on each path, so the message is never used up.
bool TVTHeaderInput::HandleNcMouseMove(cl::TMessage& message) {
    const cl::TPoint p = MessagePoint(message, true);
    tree_.DoHeaderMouseMove(KeyboardShiftState(), p.X, p.Y + HeaderHeight());
    if (!InHeader(p)) return false;
    TVTreeColumns& columns = tree_.Header().Columns();
    const TColumnIndex column = columns.ColumnFromPosition(cl::TPoint{p.X, p.Y + HeaderHeight()});
    const bool hoverChanged = column != columns.HoverIndex();
    // Both the column left and the column entered are repainted. If there was no hover column
    // before, Invalidate repaints the whole header.
    if (hoverChanged) {
        Invalidate(columns.HoverIndex());
        columns.SetHoverIndex(column);
        Invalidate(column);
    }
    // A column was pressed but the pointer is now over another one. The timer is started for this
    // too, as HandleHeaderTimer is what drops the pressed state.
    const bool pressedElsewhere = columns.DownIndex() >= 0 && columns.DownIndex() != columns.HoverIndex();
    if (hoverChanged || pressedElsewhere) tree_.SetTreeTimer(TBaseVTree::HeaderTimer, HeaderPollInterval);
    return false;
}

// A scroll or an edit still waiting from an earlier click in the nodes would otherwise start in
// the middle of a header action. Each timer is stopped along with its state flags.
void TVTHeaderInput::StopTreeTimersForHeader() {
    tree_.StopTreeTimer(TBaseVTree::ScrollTimer);
    tree_.DoStateChange({}, {tsScrollPending, tsScrolling});
    tree_.StopTreeTimer(TBaseVTree::EditTimer);
    tree_.DoStateChange({}, {tsEditPending});
}

// Decides what a press begins: height tracking, column tracking, or a click that may become a
// drag. Only pending flags are set here; ProcessHeaderMouseMove makes them active. Returns true if
// an interaction was started or the tree was freed on the way.
bool TVTHeaderInput::HandleLeftButtonDown(cl::TMessage& message, bool nonClient) {
    if (!nonClient && tree_.ComponentState().Contains(cl::csDesigning)) return false;
    const cl::TPoint p = MessagePoint(message, nonClient);
    TVTHeader& header = tree_.Header();
    const bool onHeightSplitter = header.Options().Contains(hoHeightResize) && InHeaderSplitterArea(p);
    // Skipped when the height splitter is hit, because OverColumnSplitter overwrites the track
    // index and the track point.
    const bool onColumnSplitter = !onHeightSplitter && OverColumnSplitter(p);
    // A click among the nodes is the tree's own unless it hit a splitter.
    if (!nonClient && !onHeightSplitter && !onColumnSplitter && !InHeader(p)) return false;
    StopTreeTimersForHeader();
    // Kept as a screen point, since ProcessHeaderMouseMove measures the drag distance in screen
    // coordinates.
    if (nonClient) dragStart_ = PointOf(message.LParam);
    const cl::TShiftState shift = nonClient ? KeyboardShiftState() : cl::KeysToShiftState(message.WParam);
    TVTreeColumns& columns = header.Columns();
    // A working copy. The flags collected in it reach the header only through SetStates below,
    // after the tree is known to have survived the handlers.
    THeaderStates states = header.States();
    if (onHeightSplitter || onColumnSplitter) {
        trackStart_ = p;
        columns.SetHoverIndex(NoColumn);
        // The handler may free the tree, and this input with it.
        const cl::Survival alive{&tree_};
        if (onHeightSplitter) {
            DoBeforeHeightTracking(shift);
            states.Include(hsHeightTrackPending);
        } else {
            // The track index was set by OverColumnSplitter a few lines above.
            DoBeforeColumnWidthTracking(columns.TrackIndex(), shift);
            states.Include(hsColumnWidthTrackPending);
        }
        // Neither columns nor header may be touched if the handler freed the tree.
        if (!alive) return true;
    } else if (InHeader(p)) {
        const TColumnIndex column = columns.ColumnFromPosition(cl::TPoint{p.X, p.Y + HeaderHeight()});
        if (columns.IsValidColumn(column)) {
            const TVTColumnOptions options = columns[column].Options();
            // A column that is disabled or takes no clicks never becomes the down column, so
            // HandleHeaderClick raises no click for it on a left release.
            if (options.Contains(coAllowClick) && options.Contains(coEnabled)) {
                Invalidate(columns.DownIndex());
                columns.SetDownIndex(column);
                Invalidate(column);
            }
            // The press stays both a possible click and a possible drag until the pointer has
            // moved beyond the threshold.
            if (header.Options().Contains(hoDrag) && options.Contains(coDraggable)) states.Include(hsDragPending);
        }
    }
    // True only if a pending flag was added. A press on a column that cannot be dragged adds none,
    // so the mouse is not captured and the message is not claimed.
    const bool stateSet = states != header.States();
    header.SetStates(states);
    if (stateSet) {
        ::SetCapture(tree_.Handle());
        message.Result = 0;
    }
    // The event gets header coordinates, and comes after the states and the capture are in place.
    if (InHeader(p)) tree_.DoHeaderMouseDown(cl::mbLeft, shift, p.X, p.Y + HeaderHeight());
    return stateSet;
}

// Carries an interaction forward by one mouse move. A pending tracking turns active with the first
// move, while a pending drag has to pass the drag threshold first. Returns true when the move
// belonged to an interaction.
bool TVTHeaderInput::ProcessHeaderMouseMove(cl::TPoint p, cl::TShiftState shift) {
    TVTHeader& header = tree_.Header();
    TVTreeColumns& columns = header.Columns();
    THeaderStates states = header.States();
    if (states.Contains(hsColumnWidthTrackPending)) {
        tree_.StopTreeTimer(TBaseVTree::HeaderTimer);
        states.Exclude(hsColumnWidthTrackPending);
        states.Include(hsColumnWidthTracking);
    } else if (states.Contains(hsHeightTrackPending)) {
        tree_.StopTreeTimer(TBaseVTree::HeaderTimer);
        states.Exclude(hsHeightTrackPending);
        states.Include(hsHeightTracking);
    }
    // Stored before the handlers run, so that they, and a HandleCancel called in between, see the
    // tracking as active.
    header.SetStates(states);
    // The handlers below may free the tree, and this input with it: the
    // move is then answered and nothing of either touched again.
    const cl::Survival alive{&tree_};
    if (states.Contains(hsColumnWidthTracking)) {
        const TColumnIndex track = columns.TrackIndex();
        // The column may have been removed since the press. The move is still answered, as it
        // belongs to the tracking.
        if (!columns.IsValidColumn(track)) return true;
        // The handler may move the point the width is measured from.
        cl::TPoint trackPoint = trackPoint_;
        // The handler gets a local copy to change, because trackPoint_ is part of this object,
        // which may be gone when the call returns.
        const bool allowed = DoColumnWidthTracking(track, shift, trackPoint, p);
        if (!alive) return true;
        trackPoint_ = trackPoint;
        if (allowed) {
            const bool rtl = tree_.UseRightToLeftReading();
            // trackPoint_ is the column edge that stays put: the left one, or the right one in
            // right-to-left reading. With it at 100, a pointer at 195 gives a width of 95; right
            // to left, 300 and 220 give 80.
            columns[track].SetWidth(rtl ? trackPoint_.X - p.X : p.X - trackPoint_.X);
        }
        return true;
    }
    if (states.Contains(hsHeightTracking)) {
        const bool allowed = DoHeightTracking(p, shift);
        // Client Y 0 is the lower border of the header, so p.Y is the change itself: a height of
        // 20 becomes 25 at Y 5 and 17 at Y -3. The handler may have altered p, which it gets by
        // reference.
        if (alive && allowed) header.SetHeight(header.Height() + p.Y);
        return true;
    }
    if (states.Contains(hsDragPending)) {
        const cl::TPoint screen = ToScreen(p);
        if (!header.Options().Contains(hoDrag)) return false;
        // Asked on each move while the drag is pending, even before the threshold is passed. A
        // refusal leaves it pending, so the next move asks again.
        const bool allowed = tree_.DoHeaderDragging(columns.DownIndex());
        if (!alive) return true;
        if (!allowed) return false;
        const int threshold = cl::TMouse::DragThreshold();
        // The drag starts once either axis goes beyond the threshold: with a threshold of 5, a
        // distance of 5 is still a click and 6 is a drag.
        if (std::abs(screen.X - dragStart_.X) <= threshold && std::abs(screen.Y - dragStart_.Y) <= threshold)
            return false;
        tree_.StopTreeTimer(TBaseVTree::HeaderTimer);
        Invalidate(columns.DownIndex());
        // With no down column left, the release that ends the drag raises no click in the client
        // branch of HandleLeftButtonUp.
        columns.SetDownIndex(NoColumn);
        columns.SetHoverIndex(NoColumn);
        StartColumnDrag(screen, dragStart_);
        // Read afresh after the drag was set up, so that flags changed meanwhile are not
        // overwritten by the older copy.
        states = header.States();
        states.Exclude(hsDragPending);
        states.Include(hsDragging);
        header.SetStates(states);
    }
    // Tests the local copy, so the move that started the drag also goes straight on to place the
    // drop mark.
    if (states.Contains(hsDragging)) {
        DragColumnTo(ToScreen(p));
        return true;
    }
    return false;
}

// Finishes whatever the press began, in a fixed order: drop, click, mouse-up event, end of the
// interaction, then the after-tracking events. Returns true if an interaction was under way or the
// tree was freed.
bool TVTHeaderInput::HandleLeftButtonUp(cl::TMessage& message, bool nonClient) {
    TVTHeader& header = tree_.Header();
    TVTreeColumns& columns = header.Columns();
    // The states as they were at the release. They still decide on the after-tracking events once
    // the header's own flags have been cleared.
    const THeaderStates states = header.States();
    const cl::TPoint p = MessagePoint(message, nonClient);
    const bool anyState = states.Intersects(InteractionStates);
    if (anyState) {
        ::ReleaseCapture();
        // EndColumnDrag wants a screen point. A non-client message already holds one; a client
        // point has to be converted. False means that the tree is gone.
        if (states.Contains(hsDragging) && !EndColumnDrag(nonClient ? PointOf(message.LParam) : ToScreen(p)))
            return true;
    }
    // The click's handlers may free the tree, and this input with it: the
    // message is then answered, and nothing of either is touched again.
    const cl::Survival alive{&tree_};
    if (nonClient) {
        // Without force, HandleHeaderClick raises the click only if the release is over the column
        // that was pressed.
        if (!HandleHeaderClick(p, cl::mbLeft, false, false)) return true;
        tree_.DoHeaderMouseUp(cl::mbLeft, KeyboardShiftState(), p.X, p.Y + HeaderHeight());
    } else {
        // Client releases also come from ordinary clicks among the nodes, so a header click is
        // considered only if a column is down.
        if (columns.DownIndex() >= 0 && !HandleHeaderClick(p, cl::mbLeft, false, false)) return true;
        if (anyState) tree_.DoHeaderMouseUp(cl::mbLeft, cl::KeysToShiftState(message.WParam), p.X, p.Y);
    }
    if (!alive) return true;
    // The interaction ends before the tracking handlers hear of it: one that
    // hides or disables the tree ends nothing twice.
    header.SetStates(header.States() - InteractionStates);
    if (anyState) message.Result = 0;
    if (columns.TrackIndex() >= 0) {
        // The track index alone does not prove a tracking, since merely hovering over a splitter
        // sets it. The event therefore depends on the saved state.
        if (states.Contains(hsColumnWidthTracking)) DoAfterColumnWidthTracking(columns.TrackIndex());
        if (!alive) return true;
        Invalidate(columns.TrackIndex());
        columns.SetTrackIndex(NoColumn);
    }
    if (columns.DownIndex() >= 0) {
        Invalidate(columns.DownIndex());
        columns.SetDownIndex(NoColumn);
    }
    // Comes last because the handler may free the tree; after it only the local anyState is read.
    if (states.Contains(hsHeightTracking)) DoAfterHeightTracking();
    return anyState;
}

// These buttons start no interaction: the press is reported and the message goes on unanswered.
bool TVTHeaderInput::HandleOtherButtonDown(cl::TMessage& message, cl::TMouseButton button) {
    const cl::TPoint p = MessagePoint(message, true);
    if (InHeader(p)) tree_.DoHeaderMouseDown(button, KeyboardShiftState(), p.X, p.Y + HeaderHeight());
    return false;
}

bool TVTHeaderInput::HandleOtherButtonUp(cl::TMessage& message, cl::TMouseButton button) {
    if (button == cl::mbRight && tree_.ComponentState().Contains(cl::csDesigning)) return false;
    const cl::TPoint p = MessagePoint(message, true);
    if (!InHeader(p)) return false;
    TVTreeColumns& columns = tree_.Header().Columns();
    const cl::Survival alive{&tree_};
    // Force is needed here because a press of these buttons does not set the down column, so there
    // is none to compare with. False means that the tree is gone.
    if (!HandleHeaderClick(p, button, true, false)) return true;
    tree_.DoHeaderMouseUp(button, KeyboardShiftState(), p.X, p.Y + HeaderHeight());
    if (!alive) return true;
    columns.SetDownIndex(NoColumn);
    if (button == cl::mbRight) columns.SetTrackIndex(NoColumn);
    return false;
}

bool TVTHeaderInput::HandleDoubleClick(cl::TMessage& message, cl::TMouseButton button, bool nonClient) {
    cl::TPoint p = MessagePoint(message, nonClient);
    // The double-click mark is added by hand, because neither the keyboard state nor the WParam
    // conversion is relied on for it.
    const cl::TShiftState shift =
        (nonClient ? KeyboardShiftState() : cl::KeysToShiftState(message.WParam)) + cl::TShiftState{cl::ssDouble};
    TVTHeader& header = tree_.Header();
    if (header.Options().Contains(hoHeightDblClickResize) && InHeaderSplitterArea(p) && header.DefaultHeight() > 0) {
        // A handler that refuses only prevents the new height. The message counts as answered
        // either way.
        if (DoHeightDblClickResize(p, shift)) header.SetHeight(header.MinHeight());
        message.Result = 0;
        return true;
    }
    // The order of the tests matters: OverColumnSplitter sets the track index that is read
    // afterwards.
    if (button == cl::mbLeft && OverColumnSplitter(p) && header.Options().Contains(hoDblClickResize) &&
        header.Columns().TrackIndex() >= 0) {
        const TColumnIndex track = header.Columns().TrackIndex();
        if (DoColumnWidthDblClickResize(track, p, shift)) AutoFitColumns(true, smaUseColumnOption, track, track);
        message.Result = 0;
        return true;
    }
    // A tree freed by the click's handlers has had its message.
    if (nonClient && InHeader(p) && !HandleHeaderClick(p, button, true, true)) return true;
    return false;
}

// Polls while the pointer is over the header. Once it has left, or a column other than the hovered
// one is down, the timer stops, the hover, click and down columns are cleared and the whole header
// is repainted.
bool TVTHeaderInput::HandleHeaderTimer() {
    TVTreeColumns& columns = tree_.Header().Columns();
    const bool pressedElsewhere = columns.DownIndex() >= 0 && columns.DownIndex() != columns.HoverIndex();
    if (InHeader(CursorClientPoint()) && !pressedElsewhere) return true;
    tree_.StopTreeTimer(TBaseVTree::HeaderTimer);
    columns.SetHoverIndex(NoColumn);
    columns.SetClickIndex(NoColumn);
    columns.SetDownIndex(NoColumn);
    Invalidate(NoColumn);
    return true;
}

// Takes a client point. Shifting the header rectangle back by the client offset puts it above the
// client area, at negative Y.
bool TVTHeaderInput::InHeader(cl::TPoint p) const {
    const cl::TRect header = tree_.HeaderRect();
    const cl::TPoint client = tree_.TreeClientOffset();
    return cl::OffsetRect(header, -client.X, -client.Y).Contains(p);
}

// Accepts a band from two pixels above to two below the border between header and nodes.
bool TVTHeaderInput::InHeaderSplitterArea(cl::TPoint p) const {
    if (p.Y < -2 || p.Y > 2 || !tree_.Header().Options().Contains(hoVisible)) return false;
    const cl::TPoint client = tree_.TreeClientOffset();
    cl::TRect r = cl::OffsetRect(tree_.HeaderRect(), -client.X, -client.Y);
    // Lets points just under the header pass the rectangle test, which otherwise serves to limit
    // X.
    r.Bottom += 2;
    return r.Contains(p);
}

// Finds the resizable column whose edge lies near p. On success it leaves the column in the track
// index and its opposite, unmoving edge in trackPoint_, from which ProcessHeaderMouseMove measures
// the width. On failure the track index is NoColumn.
bool TVTHeaderInput::LocateColumnSplitter(cl::TPoint p) {
    TVTreeColumns& columns = tree_.Header().Columns();
    columns.SetTrackIndex(NoColumn);
    if (columns.Count() == 0) return false;
    const int fixedWidth = columns.GetVisibleFixedWidth();
    const int offset = tree_.EffectiveOffsetX();
    const std::vector<TColumnIndex>& order = columns.PositionToIndex();
    // The option tests come first, so the event is raised only for a column that could be resized
    // at all.
    const auto allowed = [&](TColumnIndex index) {
        const TVTColumnOptions options = columns[index].Options();
        return options.Contains(coResizable) && options.Contains(coVisible) && DoCanSplitterResizeColumn(p, index);
    };
    if (!tree_.UseRightToLeftReading()) {
        // The right edge of the last column in client coordinates. With widths 100, 80 and 120, a
        // range of 300 and an offset of 40, the edges are visited as 260, 140 and 60.
        int right = static_cast<int>(tree_.RangeX()) - offset;
        // Going from the last position back, the later of two columns with the same edge wins, so
        // a column of width 0 can still be caught and widened.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            const TVTreeColumn& column = columns[*it];
            if (!column.Options().Contains(coVisible)) continue;
            const bool fixed = column.Options().Contains(coFixed);
            // Fixed columns do not scroll, so the offset taken off above is added again.
            const int edge = fixed ? right + offset : right;
            // A scrolling column's edge may lie beneath the fixed columns, where it must not be
            // caught.
            const bool testable = fixed || p.X > fixedWidth;
            // An edge at 140 is caught from 138 to 144. The event comes last, so it is raised only
            // near an edge; if it refuses, the search goes on with the next column.
            if (testable && p.X > edge - 3 && p.X < edge + 5 && allowed(*it)) {
                columns.SetTrackIndex(*it);
                // With the edge at 140 and a width of 80 this is 60, the column's left edge.
                trackPoint_ = {edge - column.Width(), p.Y};
                return true;
            }
            right -= column.Width();
        }
        return false;
    }
    int left = -offset;
    const int range = static_cast<int>(tree_.RangeX());
    // Columns narrower than the client area sit against its right side: a client width of 500 and
    // a range of 300 move the start by 200.
    if (range < tree_.ClientWidth()) left += tree_.ClientWidth() - range;
    for (TColumnIndex index : order) {
        const TVTreeColumn& column = columns[index];
        if (!column.Options().Contains(coVisible)) continue;
        const bool fixed = column.Options().Contains(coFixed);
        const int edge = fixed ? left + offset : left;
        // The mirror image of the other zone, as the left edge is the one dragged here: an edge at
        // 140 is caught from 136 to 142.
        if (p.X > edge - 5 && p.X < edge + 3 && allowed(index)) {
            columns.SetTrackIndex(index);
            trackPoint_ = {edge + column.Width(), p.Y};
            return true;
        }
        left += column.Width();
    }
    return false;
}

// Besides answering, this updates the track index through LocateColumnSplitter, and callers rely
// on that. The index may stay set even when the result is false.
bool TVTHeaderInput::OverColumnSplitter(cl::TPoint p) {
    TVTHeader& header = tree_.Header();
    if (!header.Options().Contains(hoColumnResize) || !LocateColumnSplitter(p)) return false;
    if (InHeader(p)) return true;
    // The border between the fixed and the scrolling columns can be dragged
    // in the node area too.
    TVTreeColumns& columns = header.Columns();
    const TColumnIndex track = columns.TrackIndex();
    if (!columns[track].Options().Contains(coFixed)) return false;
    // Only the last visible fixed column borders on the scrolling ones, so the next visible column
    // has to be one that is not fixed.
    const TColumnIndex next = columns.GetNextVisibleColumn(track);
    return columns.IsValidColumn(next) && !columns[next].Options().Contains(coFixed) &&
           p.Y <= static_cast<int>(tree_.RangeY());
}

// Raises the click event that fits the spot hit: check box, image or the column itself. The result
// does not tell whether there was a click; false means only that a handler freed the tree.
bool TVTHeaderInput::HandleHeaderClick(cl::TPoint p, cl::TMouseButton button, bool force, bool dblClick) {
    TVTreeColumns& columns = tree_.Header().Columns();
    const cl::TPoint header{p.X, p.Y + HeaderHeight()};
    const TColumnIndex index = columns.ColumnFromPosition(header);
    // With force the column need not be the one pressed earlier, which double-clicks and the other
    // buttons depend on.
    if (!columns.IsValidColumn(index) || !columns[index].Options().Contains(coAllowClick) ||
        (!force && index != columns.DownIndex())) {
        columns.SetClickIndex(NoColumn);
        return true;
    }
    const cl::Survival alive{&tree_};
    columns.SetClickIndex(index);
    TVTreeColumn& column = columns[index];
    cl::TShiftState shift = KeyboardShiftState();
    if (dblClick) shift.Include(cl::ssDouble);
    if (column.HasImage() && column.ImageRect().Contains(header)) {
        if (column.CheckBox()) {
            // The new check state is set before the event, so the handler already sees it.
            column.SetCheckState(tree_.NextCheckState(column.CheckType(), column.CheckState()));
            tree_.DoHeaderCheckBoxClick(index, button, shift, header.X, header.Y);
        } else {
            tree_.DoHeaderImageClick(index, button, shift, header.X, header.Y);
        }
    } else {
        tree_.DoHeaderClick(index, button, shift, header.X, header.Y);
    }
    // From here on columns and this object are used again, so a freed tree has to be caught first.
    if (!alive) return false;
    Invalidate(index);
    return true;
}

// Requests a repaint of one column, or of the whole header if the column is not valid; callers
// pass NoColumn for that. With expandToBorder the area reaches on to the side towards which the
// following columns move.
void TVTHeaderInput::Invalidate(TColumnIndex column, bool expandToBorder) {
    const TVTHeader& header = tree_.Header();
    if (!header.Options().Contains(hoVisible) || !tree_.HandleAllocated()) return;
    const TVTreeColumns& columns = header.Columns();
    const int height = HeaderHeight();
    const int width = tree_.HeaderRect().Width();
    cl::TRect r{0, 0, width, height};
    if (columns.IsValidColumn(column)) {
        int left = columns[column].Left();
        if (tree_.UseRightToLeftReading()) left += tree_.RightToLeftScrollOffset(false);
        r = {left, 0, left + columns[column].Width(), height};
        if (expandToBorder) {
            if (header.Options().Contains(hoFullRepaintOnResize)) {
                r.Left = 0;
                r.Right = width;
            } else if (tree_.UseRightToLeftReading()) {
                r.Left = 0;
            } else {
                r.Right = width;
            }
        }
    }
    // RedrawWindow takes client coordinates, so header rows 0 to 20 become -20 to 0. RDW_FRAME is
    // what brings the non-client area into the repaint.
    const RECT rect{r.Left, r.Top - height, r.Right, r.Bottom - height};
    ::RedrawWindow(tree_.Handle(), &rect, nullptr,
                   RDW_INVALIDATE | RDW_VALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_NOCHILDREN | RDW_FRAME);
}

// Prepares the drag picture of a column. Both points are screen points: dragStart is where the
// button went down, p where the pointer is now.
void TVTHeaderInput::StartColumnDrag(cl::TPoint p, cl::TPoint dragStart) {
    TVTHeader& header = tree_.Header();
    TVTreeColumns& columns = header.Columns();
    columns.SetDropTarget(NoColumn);
    const cl::TPoint start = ToClient(dragStart);
    // The column is looked up at the press, since the pointer may have crossed into a neighbour
    // before the threshold was passed.
    const TColumnIndex index = columns.ColumnFromPosition(cl::TPoint{start.X, start.Y + HeaderHeight()});
    columns.SetDragIndex(index);
    // Without a column there is no drag image either, so the other drag methods test dragImage_
    // before using it.
    if (!columns.IsValidColumn(index)) return;
    const TVTreeColumn& column = columns[index];
    const int height = HeaderHeight();
    const int width = column.Width();
    int left = column.Left();

    // The caption as the header shows it, painted into a bitmap of its own.
    const cl::ClientDC screenDC;
    HDC screen = screenDC.Handle();
    TVTHeaderBitmap picture(screen, width, height);
    const RECT all{0, 0, width, height};
    ::FillRect(picture.DC(), &all, ::GetSysColorBrush(COLOR_BTNFACE));
    ::SetViewportOrgEx(picture.DC(), -left, 0, nullptr);
    // The viewport origin was moved by -left, so a column painted at its usual place, say 150,
    // lands at 0 in the bitmap.
    TVTHeaderPainter(tree_).PaintHeader(picture.DC(), {left, 0, left + width, height}, -tree_.EffectiveOffsetX());
    // Taken out before it is used as the drag image, because a bitmap can be selected into only
    // one DC at a time.
    const cl::UniqueBitmap image = picture.TakeBitmap();
    // Corrected only now: the painting above needed the uncorrected position, the place on the
    // screen needs the scrolled one.
    if (tree_.UseRightToLeftReading()) left += tree_.RightToLeftScrollOffset(false);
    dragImage_ = std::make_unique<TVTDragImage>(tree_);
    dragImage_->SetFade(false);
    dragImage_->SetTransparency(140);
    dragImage_->SetPreBlendBias(-50);
    dragImage_->SetPostBlendBias(0);
    dragImage_->SetMoveRestriction(header.Options().Contains(hoRestrictDrag) ? dmrHorizontalOnly : dmrNone);
    // The picture starts exactly over the column, whose top left corner is at -height in client
    // coordinates.
    dragImage_->PrepareDrag(image.Get(), ToScreen({left, -height}), p, nullptr);
    dragImage_->ShowDragImage();
}

// Follows the pointer during a drag and keeps the drop target and its side up to date. Away from
// any column nothing is changed, so the last valid target stays.
void TVTHeaderInput::DragColumnTo(cl::TPoint p) {
    TVTreeColumns& columns = tree_.Header().Columns();
    const cl::TPoint client = ToClient(p);
    int left = 0;
    int right = 0;
    const TColumnIndex column =
        columns.GetColumnAndBounds(cl::TPoint{client.X, client.Y + HeaderHeight()}, left, right);
    bool repaint = columns.IsValidColumn(column) && column != columns.DropTarget();
    if (columns.IsValidColumn(column)) {
        // The middle of the column decides the side: between 100 and 180, X 139 drops before it
        // and 140 after it.
        const bool before = client.X < (left + right) / 2;
        if (before != columns.DropBefore()) {
            columns.SetDropBefore(before);
            repaint = true;
        }
    }
    if (repaint) {
        // The old target is repainted before it is replaced, which removes its mark.
        Invalidate(columns.DropTarget());
        columns.SetDropTarget(column);
        Invalidate(column);
    }
    if (dragImage_) dragImage_->DragTo(p, repaint);
}

// Ends the drag and either moves the column or reports it as dragged out. Returns false only if a
// handler freed the tree.
bool TVTHeaderInput::EndColumnDrag(cl::TPoint screenPoint) {
    TVTreeColumns& columns = tree_.Header().Columns();
    if (dragImage_) dragImage_->EndDrag();
    dragImage_.reset();
    const TColumnIndex dragged = columns.DragIndex();
    const TColumnIndex target = columns.DropTarget();
    RECT window{};
    ::GetWindowRect(tree_.Handle(), &window);
    const POINT point{screenPoint.X, screenPoint.Y};
    // The drop's handlers may free the tree, and this input with it.
    const cl::Survival alive{&tree_};
    // A drop on the column itself, without a target or outside the window goes to the dragged-out
    // event instead.
    if (columns.IsValidColumn(dragged) && columns.IsValidColumn(target) && target != dragged &&
        ::PtInRect(&window, point)) {
        // Both positions are read before the move changes them; the event also reports the old
        // one.
        const std::uint32_t oldPosition = columns[dragged].Position();
        const std::uint32_t targetPosition = columns[target].Position();
        std::uint32_t position = targetPosition;
        // Taking the column out shifts those behind it down by one. Moving from 1 to a target at 3
        // gives 2 before it and 3 after it; moving from 3 to a target at 1 gives 1 and 2.
        if (columns.DropBefore() && targetPosition > oldPosition) --position;
        if (!columns.DropBefore() && targetPosition <= oldPosition) ++position;
        columns[dragged].SetPosition(position);
        tree_.DoHeaderDragged(dragged, static_cast<std::int32_t>(oldPosition));
    } else {
        tree_.DoHeaderDraggedOut(dragged, screenPoint);
    }
    if (!alive) return false;
    columns.SetDropTarget(NoColumn);
    Invalidate(NoColumn);
    return true;
}

// Fits each resizable, visible column in a range of positions to its content, with events around
// the whole run and around each column.
void TVTHeaderInput::AutoFitColumns(bool animated, TSmartAutoFitType smartAutoFitType, TColumnIndex rangeStartCol,
                                    TColumnIndex rangeEndCol) {
    TVTreeColumns& columns = tree_.Header().Columns();
    const int last = columns.Count() - 1;
    if (rangeStartCol < 0) rangeStartCol = 0;
    // A negative or too large end means the last column. With no columns at all the end becomes -1
    // and the next test returns before an operation is begun.
    if (rangeEndCol < 0 || rangeEndCol > last) rangeEndCol = last;
    if (rangeStartCol > rangeEndCol) return;
    tree_.BeginOperation();
    // The fit's handlers may free the tree, and the header with it.
    const cl::Survival alive{&tree_};
    // Balances BeginOperation on every way out, but leaves a freed tree alone.
    const auto endOperation = cl::MakeScopeGuard([this, &alive] {
        if (alive) tree_.EndOperation();
    });
    if (!cl::CallOut(alive, tree_.OnBeforeAutoFitColumns, tree_.Header(), smartAutoFitType)) return;
    for (TColumnIndex position = rangeStartCol; position <= rangeEndCol; ++position) {
        // Looked up anew in each round, as the handlers may have moved or removed columns.
        const TColumnIndex index = columns.ColumnFromPosition(static_cast<std::uint32_t>(position));
        if (!columns.IsValidColumn(index)) continue;
        const TVTColumnOptions options = columns[index].Options();
        if (!options.Contains(coResizable) || !options.Contains(coVisible)) continue;
        const bool fit = DoBeforeAutoFitColumn(index, smartAutoFitType);
        if (!alive) return;
        // After a cancel the loop still runs on and asks about the remaining columns, but resizes
        // none of them while the cancel holds.
        if (!fit || tree_.OperationCanceled()) continue;
        // smaUseColumnOption leaves the choice to each column's coSmartResize; smaAllColumns
        // overrides it.
        const bool smart = smartAutoFitType == smaAllColumns ||
                           (smartAutoFitType == smaUseColumnOption && options.Contains(coSmartResize));
        const int width = tree_.GetMaxColumnWidth(index, smart);
        if (animated)
            columns.AnimatedResize(index, width);
        else
            columns[index].SetWidth(width);
        DoAfterAutoFitColumn(index);
        if (!alive) return;
    }
    // The guard ends the operation after this event, and checks alive again because this handler
    // too may free the tree.
    cl::CallOutLast(tree_.OnAfterAutoFitColumns, tree_.Header());
}

void TVTHeaderInput::DoBeforeColumnWidthTracking(TColumnIndex column, cl::TShiftState shift) {
    cl::CallOutLast(tree_.OnBeforeColumnWidthTracking, tree_.Header(), column, shift);
}

// The handler may refuse the new width or move the track point, which is the caller's local copy.
bool TVTHeaderInput::DoColumnWidthTracking(TColumnIndex column, cl::TShiftState shift, cl::TPoint& trackPoint,
                                           cl::TPoint p) {
    // Stays true unless a handler changes it, so resizing is allowed by default. Being a local, it
    // can be read even after the tree was freed.
    bool allowed = true;
    cl::CallOutLast(tree_.OnColumnWidthTracking, tree_.Header(), column, shift, trackPoint, p, allowed);
    return allowed;
}

void TVTHeaderInput::DoAfterColumnWidthTracking(TColumnIndex column) {
    cl::CallOutLast(tree_.OnAfterColumnWidthTracking, tree_.Header(), column);
}

void TVTHeaderInput::DoBeforeHeightTracking(cl::TShiftState shift) {
    cl::CallOutLast(tree_.OnBeforeHeaderHeightTracking, tree_.Header(), shift);
}

// The point is passed by reference, so a handler can adjust the height that ProcessHeaderMouseMove
// goes on to set from p.Y.
bool TVTHeaderInput::DoHeightTracking(cl::TPoint& p, cl::TShiftState shift) {
    bool allowed = true;
    cl::CallOutLast(tree_.OnHeaderHeightTracking, tree_.Header(), p, shift, allowed);
    return allowed;
}

void TVTHeaderInput::DoAfterHeightTracking() {
    cl::CallOutLast(tree_.OnAfterHeaderHeightTracking, tree_.Header());
}

bool TVTHeaderInput::DoColumnWidthDblClickResize(TColumnIndex column, cl::TPoint p, cl::TShiftState shift) {
    bool allowed = true;
    cl::CallOutLast(tree_.OnColumnWidthDblClickResize, tree_.Header(), column, shift, p, allowed);
    return allowed;
}

bool TVTHeaderInput::DoHeightDblClickResize(cl::TPoint& p, cl::TShiftState shift) {
    bool allowed = true;
    cl::CallOutLast(tree_.OnHeaderHeightDblClickResize, tree_.Header(), p, shift, allowed);
    return allowed;
}

// Reached through LocateColumnSplitter, and so also while the cursor is only being chosen; a
// handler has to expect calls without any button pressed.
bool TVTHeaderInput::DoCanSplitterResizeColumn(cl::TPoint p, TColumnIndex column) {
    bool allowed = true;
    cl::CallOutLast(tree_.OnCanSplitterResizeColumn, tree_.Header(), p, column, allowed);
    return allowed;
}

// A refusal skips just this column; AutoFitColumns carries on with the next.
bool TVTHeaderInput::DoBeforeAutoFitColumn(TColumnIndex column, TSmartAutoFitType smartAutoFitType) {
    bool allowed = true;
    cl::CallOutLast(tree_.OnBeforeAutoFitColumn, tree_.Header(), column, smartAutoFitType, allowed);
    return allowed;
}

// Raised after the width was set. AutoFitColumns checks right afterwards that the tree still
// exists.
void TVTHeaderInput::DoAfterAutoFitColumn(TColumnIndex column) {
    cl::CallOutLast(tree_.OnAfterAutoFitColumn, tree_.Header(), column);
}

} // namespace tv
