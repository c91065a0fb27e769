/*
 * Keeps a list of bands and mirrors it into the rebar window. AddBand records a band and inserts
 * it at once if a window exists; otherwise CreateHandleDone inserts it later, as it does with the
 * whole list for each new window. When a control is removed, Notification drops its band from both
 * the window and the list.
 */
#include "classlib/gui/comctrls/TReBar.h"

#include "classlib/core/collections/ObjectList.h"
#include "classlib/gui/comctrls/CommonControlClasses.h"
#include "classlib/text/win/WideText.h"

#include <commctrl.h>

namespace cl {

TReBar::TReBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 200, 30);
    SetAlign(alTop);
    IncludeControlStyle(csAcceptsControls);
    ExcludeControlStyle(csSetCaption);
}

TReBar::~TReBar() = default;

void TReBar::CreateParams(TCreateParams& params) {
    // The window class has to be registered before a window can be made from it.
    RegisterCommonControlClasses(ICC_COOL_CLASSES);
    TWinControl::CreateParams(params);
    params.SuperclassName = ustring(u"ReBarWindow32");
    params.Caption.clear();
    // Our layout places the bar; the window must not move itself.
    params.Style |= RBS_VARHEIGHT | RBS_BANDBORDERS | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
}

void TReBar::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    for (int i = 0; i < BandCount(); ++i) InsertWindowBand(i);
}

// Appends bands_[index] to the window (position -1), so callers must insert in list order. A
// control 80 wide gets a minimum width of 80 and a band width of 100; a band without a control
// gets minimum 0 and width 100.
void TReBar::InsertWindowBand(int index) {
    const Band& band = bands_[static_cast<size_t>(index)];
    REBARBANDINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = RBBIM_TEXT | RBBIM_STYLE | RBBIM_CHILDSIZE | RBBIM_SIZE | (band.Control ? RBBIM_CHILD : 0);
    info.fStyle = RBBS_CHILDEDGE | RBBS_GRIPPERALWAYS;
    info.lpText = const_cast<wchar_t*>(WideText(band.Caption));
    info.hwndChild = band.Control ? band.Control->Handle() : nullptr;
    info.cxMinChild = band.Control ? band.Control->Width() : 0;
    info.cyMinChild = static_cast<UINT>(band.MinHeight);
    info.cx = static_cast<UINT>(band.Control ? band.Control->Width() + 20 : 100);
    ::SendMessageW(Handle(), RB_INSERTBANDW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&info));
}

int TReBar::AddBand(TWinControl* control, const ustring& caption, int minHeight) {
    if (control) {
        control->SetParent(this);
        // Asks for the opRemove notice on which Notification relies; without it the band would
        // keep a dangling pointer.
        control->FreeNotification(this);
    }
    bands_.push_back(Band{control, caption, minHeight});
    if (HandleAllocated()) InsertWindowBand(BandCount() - 1);
    return BandCount() - 1;
}

TWinControl* TReBar::BandControl(int index) const {
    if (index < 0 || index >= BandCount()) RaiseListIndexError(index);
    return bands_[static_cast<size_t>(index)].Control;
}

void TReBar::AlignControls(TControl*, TRect&) {
    // The window places the bands' controls itself.
}

void TReBar::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation != opRemove) return;
    // Runs backwards because erase moves the later bands down; a control that was added twice
    // loses both bands in one pass.
    for (int i = BandCount() - 1; i >= 0; --i) {
        if (bands_[static_cast<size_t>(i)].Control != component) continue;
        // A band without its control goes with it.
        if (HandleAllocated() && !IsDestroying()) ::SendMessageW(Handle(), RB_DELETEBAND, static_cast<WPARAM>(i), 0);
        bands_.erase(bands_.begin() + i);
    }
}

} // namespace cl
