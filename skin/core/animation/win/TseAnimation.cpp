#include "skin/core/animation/win/TseAnimation.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/window/ClientOffset.h"
#include "classlib/gui/window/TGraphicControl.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/core/animation/win/FreezeList.h"
#include "skin/core/animation/win/TseAnimationDesignerForm.h"
#include "skin/core/animation/win/TseLockControl.h"
#include "skin/core/animutil/win/ControlGeometry.h"
#include "skin/core/capture/win/ControlCapture.h"
#include "skin/core/transitions/win/TseWindowFrameTarget.h"

#include <algorithm>

namespace skincore {
namespace {

void ProcessMessages() {
    const cl::LibraryPumpScope pump;
    if (cl::Application) cl::Application->ProcessMessages();
}

bool HasPixels(const TseBitmap* image) noexcept {
    return image && !image->Empty();
}

// Where a windowless control's top-left lies in its parent's window: the
// parent's client offset plus the control's place in the client area.
cl::TPoint OffsetInParentWindow(cl::TControl& control) {
    const cl::TPoint client = cl::ClientOffsetInWindow(*control.Parent());
    return {client.X + control.Left(), client.Y + control.Top()};
}

} // namespace

TseAnimation::TseAnimation(cl::TComponent* owner) : TseAnimationRec(owner) {}

TseAnimation::~TseAnimation() {
    BeforeDestruction();
}

void TseAnimation::Teardown() {
    Restore();
    if (parent_) parent_->Remove(this);
    TseAnimationRec::Teardown();
}

void TseAnimation::SetParentComponent(TseAnimationList* list) {
    if (parent_) parent_->Remove(this);
    if (list) list->Insert(this);
}

void TseAnimation::SetName(cl::ustring name) {
    TseAnimationRec::SetName(std::move(name));
    cl::CallOutLast(onInternalChange_, this);
}

void TseAnimation::SetSourceImage(std::unique_ptr<TseBitmap> image) {
    if (image) image->SetAlpha(255);
    source_.Own(std::move(image));
}

void TseAnimation::BorrowSourceImage(TseBitmap* image) {
    if (image) image->SetAlpha(255);
    source_.Borrow(image);
}

void TseAnimation::SetDestImage(std::unique_ptr<TseBitmap> image) {
    if (image) image->SetAlpha(255);
    dest_.Own(std::move(image));
}

void TseAnimation::BorrowDestImage(TseBitmap* image) {
    if (image) image->SetAlpha(255);
    dest_.Borrow(image);
}

void TseAnimation::FreezeControl(cl::TControl* control, const cl::TRect& rect, std::unique_ptr<TseBitmap> source,
                                 HRGN shape) {
    if (!control || frozenControl_) return;
    cl::TRect r = rect;
    auto* windowed = dynamic_cast<cl::TWinControl*>(control);
    if (!windowed) {
        if (!control->Parent()) return;
        const cl::TPoint offset = OffsetInParentWindow(*control);
        r = {r.Left + offset.X, r.Top + offset.Y, r.Right + offset.X, r.Bottom + offset.Y};
        windowed = control->Parent();
    }
    frozenControl_ = windowed;
    FreeNotification(windowed);
    freezeRect_ = cl::IntersectRect(r, cl::TRect{0, 0, windowed->Width(), windowed->Height()});
    if (source)
        SetSourceImage(std::move(source));
    else
        SetSourceImage(GrabControlToSeBitmap(*windowed, freezeRect_));
    // The freeze list may take the window away first (its control's parent
    // going, a direct removal): then this item holds no window any more. A
    // handler in the window's first paint may free this item: its Restore
    // then takes the window with it.
    CreateFreezeWindow(*windowed, freezeRect_, SourceImage(), shape, [this](TseLockControl* window) {
        freezeWindow_ = window;
        FreeNotification(window);
    });
}

void TseAnimation::FreezeControlClient(cl::TControl* control, const cl::TRect& rect,
                                       std::unique_ptr<TseBitmap> source) {
    if (!control) return;
    const cl::TPoint offset = cl::ClientOffsetInWindow(*control);
    const cl::TRect moved{rect.Left + offset.X, rect.Top + offset.Y, rect.Right + offset.X, rect.Bottom + offset.Y};
    FreezeControl(control, cl::IntersectRect(moved, GetClientRectInWindow(*control)), std::move(source));
}

void TseAnimation::ExecuteImage(TseFrameTarget& target, int x, int y) {
    // Every pump below may hand on a message that frees this item, restores
    // it or takes its frozen control away.
    const cl::Survival self{this};
    if (!HasPixels(SourceImage())) return;
    SourceImage()->SetAlpha(255);
    if (IsControlFrozen() && !DestImage()) {
        ProcessMessages();
        if (!self || !IsControlFrozen()) return;
        SetDestImage(GrabControlToSeBitmap(*frozenControl_, freezeRect_));
    }
    if (!HasPixels(DestImage())) return;
    if (onStart_) {
        if (!cl::CallOut(self, onStart_, this)) return;
        ProcessMessages();
        if (!self) return;
    }
    TseBitmap* source = SourceImage();
    TseBitmap* dest = DestImage();
    if (!HasPixels(source) || !HasPixels(dest)) return;
    state_ = asExecuting;
    ExecuteAnimation(target, x, y, source, dest, *this);
    if (!self) return;
    // A Restore during the play has taken the pictures: nothing is left to show.
    if (TseBitmap* end = DestImage()) {
        // The engine leaves its mask in the end picture's alpha.
        end->SetAlpha(255);
        end->SetAlphaBlend(false);
        end->SetTransparent(false);
        if (target.Alive()) target.DrawFrame(*end, x, y);
    }
    state_ = asNormal;
    cl::CallOutLast(onFinish_, this);
}

void TseAnimation::Execute() {
    if (!IsControlFrozen()) return;
    TseWindowFrameTarget target(freezeWindow_->Handle(), &freezeWindow_->Canvas());
    ExecuteImage(target, 0, 0);
}

void TseAnimation::Restore() {
    // A play still running would go on with the pictures freed below.
    if (state_ == asExecuting) StopAnimationsOf(*this);
    // Only a window this item made goes: a control that another item had
    // frozen first refused this one a window and keeps that item's.
    if (freezeWindow_) RemoveFreeNotification(freezeWindow_);
    if (frozenControl_) {
        if (freezeWindow_) RemoveFreezeWindow(*frozenControl_);
        RemoveFreeNotification(frozenControl_);
    }
    ForgetFrozenControl();
    source_.Own(nullptr);
    dest_.Own(nullptr);
}

void TseAnimation::ShowDesigner() {
    ShowAnimationDesigner(*this);
}

void TseAnimation::ForgetFrozenControl() noexcept {
    frozenControl_ = nullptr;
    freezeWindow_ = nullptr;
}

void TseAnimation::Notification(cl::TComponent* component, cl::TOperation operation) {
    TseAnimationRec::Notification(component, operation);
    if (operation != cl::opRemove) return;
    if (component == frozenControl_) ForgetFrozenControl();
    if (component == freezeWindow_) freezeWindow_ = nullptr;
}

TseAnimationList::TseAnimationList(cl::TComponent* owner) : cl::TComponent(owner) {}

TseAnimationList::~TseAnimationList() {
    BeforeDestruction();
}

void TseAnimationList::Teardown() {
    while (!items_.empty()) cl::ComponentDeleter{}(items_.back());
    cl::TComponent::Teardown();
}

void TseAnimationList::Insert(TseAnimation* item) {
    if (!item || item->parent_ == this) return;
    if (item->parent_) item->parent_->Remove(item);
    item->parent_ = this;
    items_.push_back(item);
}

void TseAnimationList::Remove(TseAnimation* item) {
    const auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    item->parent_ = nullptr;
    items_.erase(it);
}

} // namespace skincore
