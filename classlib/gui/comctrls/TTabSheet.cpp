/*
 * Ties a sheet to at most one page control: joining, leaving and caption changes are passed to
 * that control, and teardown leaves it first.
 */
#include "classlib/gui/comctrls/TTabSheet.h"

#include "classlib/gui/comctrls/TPageControl.h"

namespace cl {

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
    IncludeControlStyle(csAcceptsControls);
    SetVisible(false);
}

TTabSheet::~TTabSheet() {
    // Called while the object is still a TTabSheet, so virtual calls reach this class's overrides.
    BeforeDestruction();
}

void TTabSheet::Teardown() {
    if (pageControl_) pageControl_->RemovePage(this);
    TWinControl::Teardown();
}

void TTabSheet::SetPageControl(TPageControl* control) {
    if (control == pageControl_) return;
    // The old control must let go before the new one takes the sheet.
    if (pageControl_) pageControl_->RemovePage(this);
    if (control) control->InsertPage(this);
}

int TTabSheet::PageIndex() const {
    return pageControl_ ? pageControl_->IndexOfPage(this) : -1;
}

void TTabSheet::WndProc(TMessage& m) {
    TWinControl::WndProc(m);
    if (m.Msg == CM_TEXTCHANGED && pageControl_) pageControl_->UpdateTab(this);
}

} // namespace cl
