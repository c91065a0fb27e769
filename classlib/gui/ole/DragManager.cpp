/*
 * Runs a drag as a single session held in g_session, which is first armed and then started.
 * BeginDrag creates the session, hooks the application's messages and captures the mouse;
 * FollowMouse then translates mouse and key messages into MoveTo, Drop and Cancel. MoveTo starts
 * an armed drag once the threshold is passed, keeps the target current and asks it whether it
 * accepts. Drop and Cancel both end in Finish, which takes the session out of g_session before it
 * informs the target, the drag object and the source.
 */
#include "classlib/gui/ole/DragManager.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/ole/TDragControlObject.h"
#include "classlib/gui/ole/TDragDockObject.h"
#include "classlib/gui/window/TWinControl.h"

#include <cstdlib>
#include <memory>

namespace cl {

namespace {

// The running drag. A component so that the source and the target can go
// away in the middle of it: their removal notifications clear the pointers.
class DragSession : public TComponent {
public:
    // Needs a non-null source, which BeginDrag checks. The cursor position at this moment is the
    // point the threshold is measured from.
    DragSession(TControl* source, int threshold, TDragKind kind)
        : source_(source), kind_(kind), threshold_(threshold), started_(false), start_(TMouse::CursorPos()) {
        source_->FreeNotification(this);
    }
    ~DragSession() override { BeforeDestruction(); }

    TControl* source_; // not owned
    TControl* target_ = nullptr; // not owned
    TDragKind kind_;
    int threshold_;
    bool started_;
    bool accepted_ = false;
    TPoint start_;
    std::unique_ptr<TDragObject> object_;
    TApplication::HookToken hook_ = 0;
    HWND captureWindow_ = nullptr;

    // Moves the free notification along with the pointer, so target_ is cleared if the control
    // goes away. The early return avoids registering again on each mouse move.
    void SetTarget(TControl* target) {
        if (target_ == target) return;
        if (target_) target_->RemoveFreeNotification(this);
        target_ = target;
        if (target_) target_->FreeNotification(this);
    }

protected:
    void Notification(TComponent* component, TOperation operation) override {
        if (operation == opRemove) {
            // Two separate tests, because one control can be source and target at once.
            if (component == target_) target_ = nullptr;
            if (component == source_) source_ = nullptr;
        }
        TComponent::Notification(component, operation);
    }
};

// Null means no drag. A session with started_ false is only armed: it has no drag object and has
// sent no messages yet.
std::unique_ptr<DragSession, ComponentDeleter> g_session;

// Each axis counts on its own and must exceed the threshold: with 5, a move by (5, 5) is not
// enough, while (6, 0) is.
bool PastThreshold(TPoint a, TPoint b, int threshold) {
    return std::abs(a.X - b.X) > threshold || std::abs(a.Y - b.Y) > threshold;
}

TPoint MessageScreenPos(const MSG& msg) {
    // The coordinates are signed words. With the mouse captured they can lie left of or above the
    // window, and without the cast 0xFFF6 would read as 65526 instead of -10.
    POINT p{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    ::ClientToScreen(msg.hwnd, &p);
    return Point(p.x, p.y);
}

void FollowMouse(MSG& msg, bool& handled) {
    switch (msg.message) {
    case WM_MOUSEMOVE:
        DragManager::MoveTo(MessageScreenPos(msg));
        handled = true;
        break;
    case WM_LBUTTONUP: {
        // Before the threshold the drag was only armed: its button-up is an
        // ordinary click and goes on to the window under the mouse.
        const bool started = g_session->started_;
        // Drop ends the session, so started had to be read before this call.
        DragManager::Drop(MessageScreenPos(msg));
        handled = started;
        break;
    }
    case WM_RBUTTONDOWN:
        DragManager::Cancel();
        handled = true;
        break;
    case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE) {
            DragManager::Cancel();
            handled = true;
        }
        break;
    default:
        break;
    }
}

// A windowless control cannot hold the mouse capture, so the nearest windowed control on its
// parent chain takes it.
HWND CaptureWindowOf(TControl* control) {
    for (TControl* c = control; c; c = c->Parent())
        if (auto* windowed = dynamic_cast<TWinControl*>(c)) return windowed->Handle();
    return nullptr;
}

// The source may put an object of its own into the pointer passed with CM_DRAGSTART; the session
// takes ownership of it. If the pointer stays empty, the drag kind decides the default object.
// Callers make sure source_ is set.
void StartDragging(DragSession& session) {
    session.started_ = true;
    std::unique_ptr<TDragObject> object;
    session.source_->Perform(CM_DRAGSTART, 0, reinterpret_cast<LPARAM>(&object));
    if (!object) {
        if (session.kind_ == dkDock)
            object = std::make_unique<TDragDockObject>(session.source_);
        else
            object = std::make_unique<TDragControlObject>(session.source_);
    }
    session.object_ = std::move(object);
}

void SetDragCursor(DragSession& session, TPoint pos) {
    if (!Screen) return;
    const TCursor cursor = session.object_->GetDragCursor(session.accepted_, pos.X, pos.Y);
    ::SetCursor(Screen->Cursors(cursor));
}

// Ends the drag: the target gets the drop (or leave / cancel), the source its
// end message, and the session goes.
void Finish(TPoint pos, bool drop, bool canceled) {
    // From here on g_session is empty: a handler called below sees no running drag, and its Cancel
    // does nothing. The local pointer keeps the session and its drag object alive until the
    // function returns.
    std::unique_ptr<DragSession, ComponentDeleter> session = std::move(g_session);
    if (session->hook_ && Application) Application->RemoveMessageHook(session->hook_);
    // Another window may have taken the capture meanwhile, and that one must not be released.
    if (session->captureWindow_ && ::GetCapture() == session->captureWindow_) ::ReleaseCapture();
    // A drag that was only armed has no object and no target, so removing the hook and the capture
    // is all there is to undo.
    if (!session->started_) return;
    TDragObject& object = *session->object_;
    TControl* target = session->target_;
    const bool accepted = drop && target && session->accepted_;
    // The drop does not count as done while the target handles its message; dropped_ becomes true
    // only in the second call below.
    DragManager::SetObjectState(object, pos, target, false, canceled);
    if (target) {
        if (accepted)
            DragManager::DragMessage(target, dmDragDrop, &object, pos);
        else
            DragManager::DragMessage(target, canceled ? dmDragCancel : dmDragLeave, &object, pos);
    }
    // Released over a target that refuses, accepted is false: the target gets dmDragLeave, the
    // object and the source get a null target, and canceled stays false.
    TControl* droppedOn = accepted ? target : nullptr;
    DragManager::SetObjectState(object, pos, droppedOn, accepted, canceled);
    object.Finished(droppedOn, pos.X, pos.Y, accepted);
    // Tested this late because the handlers above may have freed the source, in which case the
    // notification has cleared source_.
    if (session->source_) {
        TDragEndInfo info{droppedOn, pos, canceled};
        session->source_->Perform(CM_DRAGEND, 0, reinterpret_cast<LPARAM>(&info));
    }
    if (Screen) ::SetCursor(Screen->Cursors(crDefault));
}

} // namespace

void DragManager::BeginDrag(TControl* control, bool immediate, int threshold, TDragKind kind) {
    // A second BeginDrag during a drag, armed or started, is ignored and the first goes on.
    if (g_session || !control) return;
    g_session.reset(new DragSession(control, threshold < 0 ? TMouse::DragThreshold() : threshold, kind));
    // Hook and capture are set up even for an armed drag, since MoveTo needs the mouse messages to
    // notice that the threshold is passed.
    if (Application) g_session->hook_ = Application->AddMessageHook(FollowMouse);
    g_session->captureWindow_ = CaptureWindowOf(control);
    if (g_session->captureWindow_) ::SetCapture(g_session->captureWindow_);
    if (immediate) {
        StartDragging(*g_session);
        // Finds the first target and sets the cursor without waiting for the mouse to move. The
        // threshold no longer matters because started_ is already true.
        MoveTo(g_session->start_);
    }
}

// Also true while the drag is only armed; DragObject is still null then.
bool DragManager::Dragging() noexcept {
    return g_session != nullptr;
}

bool DragManager::Dragging(const TControl* control) noexcept {
    return g_session && g_session->source_ == control;
}

TControl* DragManager::DragControl() noexcept {
    return g_session ? g_session->source_ : nullptr;
}

TDragObject* DragManager::DragObject() noexcept {
    return g_session ? g_session->object_.get() : nullptr;
}

void DragManager::MoveTo(TPoint pos) {
    if (!g_session) return;
    DragSession& session = *g_session;
    // The source was freed during the drag, so there is nothing left to drag.
    if (!session.source_) {
        Cancel();
        return;
    }
    if (!session.started_) {
        if (!PastThreshold(pos, session.start_, session.threshold_)) return;
        StartDragging(session);
    }
    TDragObject& object = *session.object_;
    // Gives the drag object the new position with the old target first, so that the handlers
    // called next already find the current position.
    SetObjectState(object, pos, session.target_, false, false);
    TControl* target = FindDragTarget(pos, false);
    // Going from A to B sends leave to A, enter to B and then, in the same call, move to B. The
    // answer to the move message is the one that stays in accepted_.
    if (target != session.target_) {
        if (session.target_) DragMessage(session.target_, dmDragLeave, &object, pos);
        session.SetTarget(target);
        session.accepted_ = target && DragMessage(target, dmDragEnter, &object, pos) != 0;
    }
    // Tests session.target_ and not the local pointer, because the control may have been freed
    // while handling the enter message.
    if (session.target_)
        session.accepted_ = DragMessage(session.target_, dmDragMove, &object, pos) != 0;
    else
        session.accepted_ = false;
    SetObjectState(object, pos, session.target_, false, false);
    // Comes last, since the cursor depends on the accepted_ value just obtained.
    SetDragCursor(session, pos);
}

void DragManager::Drop(TPoint pos) {
    if (!g_session) return;
    // Brings target and acceptance up to the release point. MoveTo may itself cancel the drag when
    // the source is gone, hence the second test of g_session.
    if (g_session->started_) MoveTo(pos);
    if (g_session) Finish(pos, true, false);
}

void DragManager::Cancel() {
    if (!g_session) return;
    // Uses the last position the drag object was given; an armed drag has no object, so the cursor
    // position stands in.
    Finish(g_session->object_ ? g_session->object_->DragPos() : TMouse::CursorPos(), false, true);
}

TControl* DragManager::FindDragTarget(TPoint pos, bool allowDisabled) {
    TWinControl* windowed = FindControl(::WindowFromPoint(POINT{pos.X, pos.Y}));
    if (!windowed) return nullptr;
    TDragRec rec{pos, g_session ? g_session->object_.get() : nullptr, nullptr, false};
    // The window may name a target itself, and its answer is returned as it is, without the
    // Enabled test below.
    if (auto* answer = reinterpret_cast<TControl*>(
            windowed->Perform(CM_DRAG, static_cast<WPARAM>(dmFindTarget), reinterpret_cast<LPARAM>(&rec))))
        return answer;
    TControl* child = windowed->ControlAtPos(windowed->ScreenToClient(pos), allowDisabled);
    TControl* target = child ? child : windowed;
    // With allowDisabled false, a disabled control yields no target at all; the search does not
    // fall back to its parent.
    return allowDisabled || target->Enabled() ? target : nullptr;
}

// Target must not be null. The record lives on this stack frame, so a receiver may use its pointer
// only while it handles the message.
LRESULT DragManager::DragMessage(TControl* target, TDragMessage message, TDragObject* source, TPoint pos) {
    TDragRec rec{pos, source, target, g_session && g_session->kind_ == dkDock};
    return target->Perform(CM_DRAG, static_cast<WPARAM>(message), reinterpret_cast<LPARAM>(&rec));
}

void DragManager::SetObjectState(TDragObject& object, TPoint pos, TControl* target, bool dropped, bool cancelling) {
    object.dragPos_ = pos;
    object.dragTarget_ = target;
    object.dropped_ = dropped;
    object.cancelling_ = cancelling;
}

void DragManager::HideDragImage() {
    if (TDragObject* object = DragObject()) object->HideDragImage();
}

void DragManager::ShowDragImage() {
    if (TDragObject* object = DragObject()) object->ShowDragImage();
}

} // namespace cl
