/*
 * Ties each hooked control or raw window to one subclass object and routes the window's messages
 * through it. Collecting makes the object from its kind, installs a hook whose handler holds a
 * reference to it, then binds the object and posts WM_SUBCLASSSKIN. From then on a message goes
 * from the hook to the object's Dispatch and, unless marked handled there, on to the previous
 * procedure. Removing takes the hook away before the object, because the handler holds a plain
 * reference. A timer walks the same list for the pointer state, and destroying_ switches
 * collecting, removing and dispatching off during teardown.
 */
#include "skin/adapter/hooks/TbsaSkinManager.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/TGraphicControl.h"
#include "classlib/gui/window/TWinControl.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/adapter/hooks/TbsaScrollSubclass.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSubclass.h"
#include "skin/core/data/TbsSkinData.h"

#include <algorithm>

namespace skinadapter {

TbsaSkinManager::TbsaSkinManager(TbsaSkinAdapter* adapter)
    : cl::TComponent(adapter), adapter_(adapter), hooks_(std::make_unique<TbsaHookCollection>()) {
    hotTrackTimer_ = std::make_unique<cl::TTimer>();
    hotTrackTimer_->SetInterval(kHotTrackIntervalMs);
    hotTrackTimer_->SetOnTimer([this](cl::TObject*) { HotTrackTick(); });
    hotTrackTimer_->SetEnabled(true);
}

TbsaSkinManager::~TbsaSkinManager() {
    BeforeDestruction();
}

void TbsaSkinManager::Teardown() {
    // While going, every message passes straight on: no object is made or used.
    destroying_ = true;
    // The timer goes first: its tick walks subclasses_, which is emptied below.
    hotTrackTimer_.reset();
    // The hooks are cleared while the objects still live, since the handlers refer to them.
    hooks_->Clear();
    for (const auto& subclass : subclasses_)
        if (subclass->Control()) subclass->Control()->RemoveFreeNotification(this);
    while (!subclasses_.empty()) {
        // A message under way may hold its own shared pointer and so outlive the list; detached,
        // the object no longer reaches a control or this manager.
        subclasses_.back()->Detach();
        subclasses_.pop_back();
    }
    hooks_.reset();
    cl::TComponent::Teardown();
}

skincore::TbsSkinData* TbsaSkinManager::SkinData() const {
    return adapter_ ? adapter_->SkinData() : nullptr;
}

bool TbsaSkinManager::HasSkin() const {
    const skincore::TbsSkinData* skin = SkinData();
    return skin && !skin->Empty;
}

// --- collecting

void TbsaSkinManager::CollectControl(cl::TControl* control, const SubclassKind& kind) {
    if (!control || destroying_) return;
    auto* windowed = dynamic_cast<cl::TWinControl*>(control);
    if (kind.Windowless ? windowed != nullptr : windowed == nullptr) return;
    // A control hooked earlier, or a kind without Create, skips this block but still gets the
    // repaint and the CollectParts call below, so collecting again is allowed.
    if (!hooks_->HasControl(control) && kind.Create) {
        TbsaSubclass& subclass = AddSubclass(kind);
        // The captured reference stays good while the list grows: the vector moves its pointers,
        // not the objects.
        hooks_->AddControl(control, [this, control, &subclass](cl::TMessage& m, const cl::TWndMethod& previous) {
            ControlHookMessage(control, subclass, m, previous);
        });
        // Brings the opRemove notification when the control is freed, which Notification answers
        // by dropping the hook and the object.
        control->FreeNotification(this);
        // Bound once its hook stands: binding may send the window messages of its own.
        subclass.AttachControl(control);
        PostInitSkin(subclass);
    }
    if (kind.SendsFrameMessages && windowed && windowed->HandleAllocated()) {
        ::SendMessageW(windowed->Handle(), WM_NCPAINT, 0, 0);
        ::SendMessageW(windowed->Handle(), WM_SIZE, 0, 0);
    }
    control->Invalidate();
    if (kind.CollectParts) kind.CollectParts(*this, *control);
}

void TbsaSkinManager::CollectWindow(HWND window, const SubclassKind& kind) {
    if (!window || destroying_ || kind.Windowless) return;
    if (!hooks_->HasWindow(window) && kind.Create) {
        TbsaSubclass& subclass = AddSubclass(kind);
        // The hook takes two handlers: one for messages and one that drops the object by its
        // address, without a lookup by window.
        hooks_->AddWindow(
            window,
            [this, &subclass](cl::TMessage& m, const cl::TWndMethod& previous) {
                HandleHookMessage(subclass, m, previous);
            },
            [this, &subclass](HWND) { DropSubclass(&subclass); });
        subclass.SetHandle(window);
        PostInitSkin(subclass);
    }
    if (kind.SendsFrameMessages) {
        ::SendMessageW(window, WM_NCPAINT, 0, 0);
        ::SendMessageW(window, WM_SIZE, 0, 0);
    }
    ::InvalidateRect(window, nullptr, FALSE);
}

// The object knows its manager before it is hooked or bound, so Adapter() answers from its first
// message on.
TbsaSubclass& TbsaSkinManager::AddSubclass(const SubclassKind& kind) {
    subclasses_.push_back(kind.Create());
    TbsaSubclass& subclass = *subclasses_.back();
    subclass.SetManager(this);
    return subclass;
}

// Posted rather than sent, so InitSkin runs from the message queue and not in the middle of
// collecting. A windowless control, or one whose window is not made yet, has no target and gets no
// message here.
void TbsaSkinManager::PostInitSkin(const TbsaSubclass& subclass) {
    if (const HWND target = subclass.WindowHandle()) ::PostMessageW(target, WM_SUBCLASSSKIN, 0, 0);
}

void TbsaSkinManager::RemoveControl(cl::TControl* control) {
    if (!control || destroying_) return;
    hooks_->RemoveControl(control);
    DropSubclass(SubclassOf(control));
}

void TbsaSkinManager::RemoveWindow(HWND window) {
    if (!window || destroying_) return;
    // Found before the hook goes. DropSubclass only compares addresses, so an object no longer
    // listed by then is passed over.
    TbsaSubclass* subclass = SubclassOfWindow(window);
    hooks_->RemoveWindow(window);
    DropSubclass(subclass);
}

void TbsaSkinManager::DisableSubclass() {
    while (!subclasses_.empty() && !destroying_) {
        // The last object is read afresh each turn, and dropping it is what shortens the list and
        // ends the loop. Control() decides which of the two ways it was hooked.
        TbsaSubclass& last = *subclasses_.back();
        if (cl::TControl* control = last.Control())
            RemoveControl(control);
        else
            RemoveWindow(last.Handle());
    }
}

void TbsaSkinManager::DropSubclass(const TbsaSubclass* subclass) {
    const auto it =
        std::find_if(subclasses_.rbegin(), subclasses_.rend(), [&](const auto& s) { return s.get() == subclass; });
    if (!subclass || it == subclasses_.rend()) return;
    // Holds the object past the erase, since the lines below still ask it for its control and
    // window.
    const std::shared_ptr<TbsaSubclass> gone = std::move(*it);
    // base() of a reverse iterator lies one past the element it names. With three objects and the
    // last one found, it.base() is index 3 and std::next(it).base() is index 2, the one to erase.
    subclasses_.erase(std::next(it).base());
    // A control already being destroyed is left alone.
    if (cl::TControl* hooked = gone->Control(); hooked && !hooked->IsDestroying()) hooked->RemoveFreeNotification(this);
    // Only a raw window that still exists is asked to redraw, so that its plain look replaces the
    // skinned one.
    if (const HWND window = gone->Handle(); !gone->Control() && window && ::IsWindow(window)) {
        ::PostMessageW(window, WM_NCPAINT, 0, 0);
        const RECT all{0, 0, 2000, 2000};
        ::InvalidateRect(window, &all, FALSE);
    }
    // Comes last, because the steps above read Control() and Handle().
    gone->Detach();
}

// The control must not be nullptr: a raw window's object has no control and would match. Both
// callers check first.
TbsaSubclass* TbsaSkinManager::SubclassOf(const cl::TControl* control) const {
    for (const auto& s : subclasses_)
        if (s->Control() == control) return s.get();
    return nullptr;
}

TbsaSubclass* TbsaSkinManager::SubclassOfWindow(HWND window) const {
    for (const auto& s : subclasses_)
        if (!s->Control() && s->Handle() == window) return s.get();
    return nullptr;
}

void TbsaSkinManager::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation != cl::opRemove || destroying_) return;
    // A hooked control going, on whatever form: its hook and object go first.
    auto* control = dynamic_cast<cl::TControl*>(component);
    if (TbsaSubclass* subclass = control ? SubclassOf(control) : nullptr) {
        hooks_->RemoveControl(control);
        DropSubclass(subclass);
    }
}

// --- messages

void TbsaSkinManager::DispatchTo(TbsaSubclass& subclass, cl::TMessage& message, const cl::TWndMethod& previous) {
    // The kinds go on after the platform's call, whose handlers may drop the
    // object (by freeing its control outright, or the adapter): it stays
    // until the message is done, detached from what went.
    const std::shared_ptr<TbsaSubclass> keep = subclass.shared_from_this();
    // Messages nest: while the previous procedure handles one, it may send the same window
    // another, which comes back here for the same object. The outer message's procedure and
    // Handled flag are saved, and put back when the inner one is done.
    const cl::TWndMethod* outer = subclass.CurrentPrevious();
    const bool outerHandled = subclass.Handled;
    subclass.BeginMessage(&previous);
    const cl::ScopeGuard restore([&] {
        subclass.BeginMessage(outer);
        subclass.Handled = outerHandled;
    });
    subclass.Handled = false;
    subclass.Dispatch(message);
    if (!subclass.Handled) previous(message);
}

void TbsaSkinManager::ControlHookMessage(cl::TControl* control, TbsaSubclass& subclass, cl::TMessage& message,
                                         const cl::TWndMethod& previous) {
    const bool orphan = !dynamic_cast<cl::TWinControl*>(control) && !control->Parent();
    if (destroying_ || orphan || control->IsDestroying()) {
        previous(message);
        return;
    }
    // Without a skin the object is told on each message, so a kind can undo its changes, and the
    // control then behaves as if unhooked.
    if (!HasSkin()) {
        subclass.Unskin();
        previous(message);
        return;
    }
    DispatchTo(subclass, message, previous);
}

// Unlike a control's object, a raw window's gets no Unskin call when there is no skin; the message
// just passes on.
void TbsaSkinManager::HandleHookMessage(TbsaSubclass& subclass, cl::TMessage& message, const cl::TWndMethod& previous) {
    if (destroying_ || !HasSkin()) {
        previous(message);
        return;
    }
    DispatchTo(subclass, message, previous);
}

// --- skin changes and hot tracking

void TbsaSkinManager::BeforeSkinChanged() {
    for (std::size_t i = 0; i < subclasses_.size(); ++i) subclasses_[i]->BeforeSkinChange();
}

void TbsaSkinManager::SkinChanged() {
    // An index checked against the current size stays usable if a repaint adds or drops objects,
    // where a vector iterator might not.
    for (std::size_t i = 0; i < subclasses_.size(); ++i) subclasses_[i]->SkinChange();
}

// Needs an object bound to a control; the tick skips the others. An 80 by 24 control with its
// origin at screen point (100, 200) is tested against (100, 200) to (180, 224).
bool TbsaSkinManager::MouseInside(TbsaSubclass& subclass, POINT cursor) const {
    cl::TControl* control = subclass.Control();
    const cl::TRect bounds = subclass.GetClientBounds();
    const cl::TPoint origin = control->ClientToScreen({0, 0});
    const cl::TRect onScreen = cl::OffsetRect(bounds, origin.X, origin.Y);
    if (!onScreen.Contains({cursor.x, cursor.y})) return false;
    // The rectangle alone is not enough, as another window may cover the control there. A
    // windowless control is drawn on its parent, so the parent's window must be the one under the
    // pointer.
    const HWND under = ::WindowFromPoint(cursor);
    if (auto* windowed = dynamic_cast<cl::TWinControl*>(control))
        return windowed->HandleAllocated() && under == windowed->Handle();
    return control->Parent() && control->Parent()->HandleAllocated() && under == control->Parent()->Handle();
}

void TbsaSkinManager::HotTrackTick() {
    POINT cursor{};
    if (!::GetCursorPos(&cursor)) return;
    // A resting pointer costs nothing more, so a control that moves under it is noticed only at
    // the next pointer move.
    if (cursor.x == oldMousePos_.x && cursor.y == oldMousePos_.y) return;
    for (std::size_t i = 0; i < subclasses_.size(); ++i) {
        TbsaSubclass& subclass = *subclasses_[i];
        // Raw windows keep what their own messages set.
        if (!subclass.Control() || subclass.Orphan()) continue;
        const bool was = subclass.IsMouseInControl();
        const bool now = MouseInside(subclass, cursor);
        // Written before the refresh, so that painting reads the new state.
        subclass.Props().WriteBool(u"mouseincontrol", now);
        if (was == now) continue;
        if (subclass.HotTrack) subclass.RefreshControl();
        // The bars' hot and pressed faces show only while the pointer is in
        // the control: the overlays repaint when that changes, or a part
        // turned hot before this tick would stay plain until the next move.
        if (auto* scroll = dynamic_cast<TbsaScrollSubclass*>(&subclass)) scroll->InvalidateScrollWindows();
    }
    oldMousePos_ = cursor;
}

} // namespace skinadapter
