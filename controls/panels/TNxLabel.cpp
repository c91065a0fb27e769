/*
 * Keeps a label placed beside or inside an associated control. The placement setters, margin
 * updates, text changes and the associate's move and size messages all lead to Reposition, which
 * works the place out afresh from the associate's bounds. The link into the associate's window
 * procedure is also the record of who the associate is, so resetting it both stops the following
 * and clears Associate.
 */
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
    // Let go before the base class tears down, so the associate's messages no longer reach this
    // label.
    link_.Reset();
    TLabel::Teardown();
}

// The label's own link: hooks others install before or after it stay when
// it lets go.
void TNxLabel::SetAssociate(cl::TControl* control) {
    if (control == Associate() || control == this) return;
    link_.Reset();
    if (!control) return;
    link_ = cl::WindowProcLink(this, control, [this](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_MOVE || m.Msg == WM_SIZE) Reposition();
        // Every message has to be passed on, or the associate and the hooks further down the chain
        // would miss it.
        next(m);
    });
    Reposition();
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
    // Each label owns its margins object, so the values are copied and not the pointer.
    innerMargins_->Assign(other->innerMargins_.get());
    Reposition();
}

void TNxLabel::WndProc(cl::TMessage& m) {
    TLabel::WndProc(m);
    // The base class takes in the new text first, so Reposition reads the size the label has after
    // that.
    if (m.Msg == cl::CM_TEXTCHANGED) Reposition();
}

void TNxLabel::Reposition() {
    cl::TControl* associate = Associate();
    // A label without an associate stays where it was put.
    if (!associate) return;
    TLabelPlacement placement;
    placement.Horizontal = horizontalPosition_;
    placement.Vertical = verticalPosition_;
    placement.InnerHorizontal = innerHorizontal_;
    placement.InnerVertical = innerVertical_;
    placement.MarginHorizontal = innerMargins_->Horizontal();
    placement.MarginVertical = innerMargins_->Vertical();
    const cl::TPoint at = LabelPosition(associate->BoundsRect(), {Width(), Height()}, placement);
    SetBounds(at.X, at.Y, Width(), Height());
}

} // namespace nx
