/*
 * Wraps the system tab control, whose window holds the selection while it exists. DestroyWnd
 * copies the tab texts, objects and selected index out before the window goes, and
 * CreateHandleDone puts them into the next one, so a change of style that needs a new window keeps
 * the tabs. A choice by the user arrives as CN_NOTIFY in WndProc and goes on to CanChange and
 * Change, which subclasses may override. SetTabIndex bypasses both.
 */
#include "classlib/gui/comctrls/TCustomTabControl.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/WinGeometry.h"

#include <commctrl.h>

namespace cl {

TCustomTabControl::TCustomTabControl(TComponent* owner)
    : TWinControl(owner), tabs_(std::make_unique<TTabStrings>(*this)), images_(*this) {
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
    IncludeControlStyle(csAcceptsControls);
    ExcludeControlStyle(csSetCaption);
    // A tab added or removed can change the room the tabs take, above all with several rows, so
    // the children are laid out again.
    tabs_->OnChanged = [this] { Realign(); };
    images_.OnChange = [this] { ApplyImages(); };
}

TCustomTabControl::~TCustomTabControl() = default;

void TCustomTabControl::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = ustring(u"SysTabControl32");
    params.Caption.clear();
    params.Style |= WS_CLIPCHILDREN;
    if (multiLine_) params.Style |= TCS_MULTILINE;
    switch (tabPosition_) {
    case tpTop:
        break;
    case tpBottom:
        params.Style |= TCS_BOTTOM;
        break;
    case tpLeft:
        // The system control needs TCS_MULTILINE together with TCS_VERTICAL, so tabs at the side
        // are multi-line whatever multiLine_ says.
        params.Style |= TCS_VERTICAL | TCS_MULTILINE;
        break;
    case tpRight:
        params.Style |= TCS_VERTICAL | TCS_RIGHT | TCS_MULTILINE;
        break;
    }
}

void TCustomTabControl::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    ApplyImages();
    for (size_t i = 0; i < savedTabs_.size(); ++i)
        tabs_->InsertObject(static_cast<int>(i), savedTabs_[i], savedObjects_[i]);
    savedTabs_.clear();
    savedObjects_.clear();
    // -1 means that no tab was chosen or that nothing has been saved yet; the new window then
    // keeps its own selection.
    if (savedTabIndex_ >= 0) SetTabIndex(savedTabIndex_);
}

void TCustomTabControl::DestroyWnd() {
    // The copy is taken while the window can still answer; a control being destroyed needs none,
    // as no window follows.
    if (HandleAllocated() && !IsDestroying()) {
        savedTabs_.clear();
        savedObjects_.clear();
        for (int i = 0; i < tabs_->Count(); ++i) {
            savedTabs_.push_back(tabs_->Get(i));
            savedObjects_.push_back(tabs_->Objects(i));
        }
        savedTabIndex_ = TabIndex();
    }
    TWinControl::DestroyWnd();
}

void TCustomTabControl::ApplyImages() {
    if (!HandleAllocated()) return;
    TCustomImageList* images = images_.Get();
    ::SendMessageW(Handle(), TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
    Realign();
}

void TCustomTabControl::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    images_.Notification(component, operation);
}

int TCustomTabControl::TabIndex() {
    return static_cast<int>(::SendMessageW(Handle(), TCM_GETCURSEL, 0, 0));
}

void TCustomTabControl::SetTabIndex(int index) {
    ::SendMessageW(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void TCustomTabControl::SetTabPosition(TTabPosition value) {
    if (value == tabPosition_) return;
    tabPosition_ = value;
    // The side is a window style that CreateParams reads, so a new window is needed; Realign then
    // fits the children to the moved display area.
    RecreateWnd();
    Realign();
}

void TCustomTabControl::SetMultiLine(bool value) {
    if (value == multiLine_) return;
    multiLine_ = value;
    RecreateWnd();
    Realign();
}

TRect TCustomTabControl::TabRect(int index) {
    RECT r{};
    if (!::SendMessageW(Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)))
        return TRect{};
    return FromRECT(r);
}

TRect TCustomTabControl::DisplayRect() {
    // With FALSE the message turns the whole client area into the part the tabs leave over; TRUE
    // would convert the other way.
    RECT r = ToRECT(ClientRect());
    ::SendMessageW(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    return FromRECT(r);
}

void TCustomTabControl::AdjustClientRect(TRect& rect) {
    TWinControl::AdjustClientRect(rect);
    if (HandleAllocated()) rect = DisplayRect();
}

int TCustomTabControl::IndexOfTabAt(int x, int y) {
    TCHITTESTINFO info{};
    info.pt = POINT{x, y};
    return static_cast<int>(::SendMessageW(Handle(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
}

int TCustomTabControl::GetImageIndex(int tabIndex) {
    int image = tabIndex;
    cl::CallOutLast(OnGetImageIndex, this, tabIndex, image);
    return image;
}

bool TCustomTabControl::CanChange() {
    bool allow = true;
    cl::CallOutLast(OnChanging, this, allow);
    return allow;
}

void TCustomTabControl::Change() {
    cl::CallOutLast(OnChange, this);
}

void TCustomTabControl::WndProc(TMessage& m) {
    if (m.Msg == CN_NOTIFY) {
        HandleNotify(m);
        return;
    }
    TWinControl::WndProc(m);
}

void TCustomTabControl::HandleNotify(TMessage& m) {
    switch (reinterpret_cast<NMHDR*>(m.LParam)->code) {
    case TCN_SELCHANGING:
        // The reply is inverted: TRUE refuses the change of tab, so an allowed one answers FALSE.
        m.Result = CanChange() ? FALSE : TRUE;
        break;
    case TCN_SELCHANGE:
        Change();
        break;
    default:
        break;
    }
}

} // namespace cl
