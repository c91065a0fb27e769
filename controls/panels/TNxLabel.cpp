#include "controls/panels/TNxLabel.h"

namespace nx {

TNxLabel::TNxLabel(cl::TComponent* owner) : TLabel(owner), innerMargins_(std::make_unique<TMargins>()) {
    innerMargins_->SetVertical(2);
    innerMargins_->OnUpdate = [this](cl::TObject*) { Reposition(); };
}

TNxLabel::~TNxLabel() {
    BeforeDestruction();
}

void TNxLabel::Teardown() {
    if (associate_) associate_->RemoveFreeNotification(this);
    Unhook();
    TLabel::Teardown();
}

void TNxLabel::SetAssociate(cl::TControl* control) {
    if (control == associate_ || control == this) return;
    if (associate_) {
        associate_->RemoveFreeNotification(this);
        Unhook();
    }
    associate_ = control;
    if (!control) return;
    hook_ = control->InstallWindowProcHook([this](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_MOVE || m.Msg == WM_SIZE) Reposition();
        next(m);
    });
    control->FreeNotification(this);
    Reposition();
}

// Takes out only the label's own link: hooks installed after it stay.
void TNxLabel::Unhook() noexcept {
    if (associate_ && hook_ != 0) associate_->RemoveWindowProcHook(hook_);
    hook_ = 0;
    associate_ = nullptr;
}

void TNxLabel::Notification(cl::TComponent* component, cl::TOperation operation) {
    TLabel::Notification(component, operation);
    if (operation == cl::opRemove && component != nullptr && component == associate_) Unhook();
}

void TNxLabel::SetHorizontalPosition(THorizontalPosition value) {
    horizontalPosition_ = value;
    Reposition();
}

void TNxLabel::SetVerticalPosition(TVerticalPosition value) {
    verticalPosition_ = value;
    Reposition();
}

void TNxLabel::SetInnerHorizontal(bool value) {
    innerHorizontal_ = value;
    Reposition();
}

void TNxLabel::SetInnerVertical(bool value) {
    innerVertical_ = value;
    Reposition();
}

void TNxLabel::Assign(const cl::TPersistent* source) {
    const auto* other = dynamic_cast<const TNxLabel*>(source);
    if (!other) {
        TLabel::Assign(source);
        return;
    }
    horizontalPosition_ = other->horizontalPosition_;
    verticalPosition_ = other->verticalPosition_;
    innerHorizontal_ = other->innerHorizontal_;
    innerVertical_ = other->innerVertical_;
    innerMargins_->Assign(other->innerMargins_.get());
    Reposition();
}

void TNxLabel::WndProc(cl::TMessage& m) {
    TLabel::WndProc(m);
    if (m.Msg == cl::CM_TEXTCHANGED) Reposition();
}

void TNxLabel::Reposition() {
    if (!associate_) return;
    TLabelPlacement placement;
    placement.Horizontal = horizontalPosition_;
    placement.Vertical = verticalPosition_;
    placement.InnerHorizontal = innerHorizontal_;
    placement.InnerVertical = innerVertical_;
    placement.MarginHorizontal = innerMargins_->Horizontal();
    placement.MarginVertical = innerMargins_->Vertical();
    const cl::TPoint at = LabelPosition(associate_->BoundsRect(), {Width(), Height()}, placement);
    SetBounds(at.X, at.Y, Width(), Height());
}

} // namespace nx
