/*
 * Keeps one icon in the notification area and turns what the shell reports about it into events, a
 * popup menu, balloons and animation. The shell's messages and both timers arrive at a hidden
 * window, whose handler passes them to the click, menu and animation code. A single record,
 * iconData_, is refilled before each add, change or delete, and iconVisible_ decides whether
 * changes reach the shell at all. Hooks on the application's window and the owner form add the
 * icon again for a new taskbar and turn minimizing into hiding. Event handlers may free the icon,
 * so members are read after a handler only once its survival is confirmed.
 */
#include "skin/forms/form/tray/TbsTrayIcon.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/sys/Clock.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

namespace skinforms {

namespace {

constexpr UINT_PTR kClickTimer = 1;
constexpr UINT_PTR kAnimateTimer = 2;
constexpr UINT kIconFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;

// Copies text into a fixed field of the record, cut to fit with its null.
template <std::size_t N>
void CopyField(WCHAR (&field)[N], const cl::ustring& text, std::size_t limit) {
    // The shortest of three lengths wins: the text's own, the caller's limit and the room left for
    // the null. With a limit of 255 and a field of 256, a text of 300 characters keeps 255, and
    // the null goes to index 255.
    const std::size_t length = std::min({text.size(), limit, N - 1});
    std::copy_n(text.data(), length, field);
    field[length] = 0;
}

// The modifier keys are read from the keyboard, where a negative GetKeyState means the key is
// down; the button comes from the caller, which knows it from the message being handled.
cl::TShiftState ShiftNow(cl::TMouseButton button) {
    using enum cl::TShiftStateItem;
    cl::TShiftState shift;
    if (::GetKeyState(VK_SHIFT) < 0) shift.Include(ssShift);
    if (::GetKeyState(VK_MENU) < 0) shift.Include(ssAlt);
    if (::GetKeyState(VK_CONTROL) < 0) shift.Include(ssCtrl);
    switch (button) {
    case cl::TMouseButton::mbLeft:
        shift.Include(ssLeft);
        break;
    case cl::TMouseButton::mbRight:
        shift.Include(ssRight);
        break;
    case cl::TMouseButton::mbMiddle:
        shift.Include(ssMiddle);
        break;
    }
    return shift;
}

std::uint32_t Now() {
    return cl::Clock::Current().TickCount();
}

} // namespace

bool TrayWindowKeepsMessage(UINT msg) noexcept {
    switch (msg) {
    case WM_DESTROY:
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
    case WM_QUIT:
    case WM_USERCHANGED:
        return true;
    default:
        return false;
    }
}

UINT TbsTrayIcon::TaskbarCreatedMessage() {
    // Windows gives the same number to each program that registers this name, so one registration
    // serves for the life of the process.
    static const UINT message = ::RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

// The hidden window is created before the record is filled, since the record carries its handle.
// SetIcon only stores a copy here: iconVisible_ is still false, so the shell hears nothing until
// the icon is shown.
TbsTrayIcon::TbsTrayIcon(cl::TComponent* owner, NotificationArea* area)
    : cl::TComponent(owner), area_(area ? area : &ShellNotificationArea()), clicks_(::GetDoubleClickTime()) {
    TaskbarCreatedMessage();
    window_ = std::make_unique<cl::UtilityWindow>([this](cl::TMessage& m) { HandleTrayWindow(m); });
    iconData_.cbSize = sizeof(iconData_);
    iconData_.hWnd = window_->Handle();
    // The window handle and this number together identify the icon to the shell; later changes and
    // the deletion must carry the same pair.
    iconData_.uID = 1;
    iconData_.uFlags = kIconFlags;
    iconData_.uCallbackMessage = kTrayCallbackMessage;
    if (cl::Application) {
        if (cl::Application->Icon()) SetIcon(cl::Application->Icon());
        appHook_ = std::make_unique<cl::WindowSubclass>(
            cl::Application->Handle(),
            [this](cl::TMessage& m, const cl::TWndMethod& next) { ApplicationHook(m, next); });
    }
    if (cl::TCustomForm* form = OwnerForm())
        ownerLink_ =
            cl::WindowProcLink(this, form, [this](cl::TMessage& m, const cl::TWndMethod& next) { OwnerHook(m, next); });
}

// The icon goes first, while the record still names a living window and so that the later steps
// send no change to the shell. The hooks are dropped before the members their callbacks use, and
// the two setters take back the free notifications.
TbsTrayIcon::~TbsTrayIcon() {
    SetIconVisible(false);
    ownerLink_.Reset();
    appHook_.reset();
    SetPopupMenu(nullptr);
    SetIconList(nullptr);
}

cl::TCustomForm* TbsTrayIcon::OwnerForm() const noexcept {
    return dynamic_cast<cl::TCustomForm*>(Owner());
}

// The menu and the image list belong to others, so their pointers are cleared as they are freed.
// The icon keeps the last picture taken from the list, as that is a handle of its own.
void TbsTrayIcon::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation != cl::TOperation::opRemove) return;
    if (component == popupMenu_) popupMenu_ = nullptr;
    if (component == formMenu_) formMenu_ = nullptr;
    if (component == iconList_) iconList_ = nullptr;
}

// Starting minimized forces the icon on and turns on minimizing to the tray, because with the main
// form kept hidden the icon is the user's way back to it. Without an owner form or an application
// the setting has no effect.
void TbsTrayIcon::Loaded() {
    cl::TComponent::Loaded();
    bool show = iconVisible_;
    if (OwnerForm() && minimizedOnStart_ && cl::Application) {
        show = true;
        minimizeToTray_ = true;
        cl::Application->SetShowMainForm(false);
    }
    ModifyIcon();
    if (show) ShowIcon();
}

// --- the icon in the notification area

void TbsTrayIcon::SetIcon(HICON icon) {
    // The copy leaves the caller free to destroy its own icon; a null icon clears the stored one.
    icon_.Reset(icon ? ::CopyIcon(icon) : nullptr);
    ModifyIcon();
}

void TbsTrayIcon::SetIconVisible(bool value) {
    if (value)
        ShowIcon();
    else
        HideIcon();
}

void TbsTrayIcon::SetHint(const cl::ustring& value) {
    hint_ = value;
    ModifyIcon();
}

void TbsTrayIcon::SetShowHint(bool value) {
    showHint_ = value;
    ModifyIcon();
}

// NIF_TIP is set in each call, so an empty tip has to be written too: that is how turning ShowHint
// off removes a tip the shell already has.
void TbsTrayIcon::PrepareIconData() {
    iconData_.hIcon = icon_.Get();
    CopyField(iconData_.szTip, !hint_.empty() && showHint_ ? hint_ : cl::ustring(), 127);
}

// Sends NIM_ADD even when iconVisible_ is already true. ApplicationHook depends on this, as a new
// taskbar knows nothing of the icon while the flag still says it is shown.
void TbsTrayIcon::ShowIcon() {
    iconVisible_ = true;
    PrepareIconData();
    area_->Notify(NIM_ADD, iconData_);
}

// A second call, or one for an icon never shown, sends nothing, so the destructor can call this in
// each case.
void TbsTrayIcon::HideIcon() {
    const bool wasVisible = iconVisible_;
    iconVisible_ = false;
    if (!wasVisible) return;
    PrepareIconData();
    area_->Notify(NIM_DELETE, iconData_);
}

// The setters all end here. While the icon is hidden their values are only stored, and ShowIcon
// fills the record from them later.
void TbsTrayIcon::ModifyIcon() {
    if (!iconVisible_) return;
    PrepareIconData();
    area_->Notify(NIM_MODIFY, iconData_);
}

// NIF_INFO is set for this one change only; left on, each later change of icon or hint would send
// the balloon again. The enum's values 0 to 3 match the shell's NIIF_ constants for none, info,
// warning and error. With the icon hidden no balloon appears, and it is not made up for later.
void TbsTrayIcon::ShowBalloonHint(const cl::ustring& title, const cl::ustring& text, TbsBalloonHintIcon iconType) {
    HideBalloonHint();
    iconData_.uFlags = kIconFlags | NIF_INFO;
    CopyField(iconData_.szInfo, text, kTrayBalloonTextLimit);
    CopyField(iconData_.szInfoTitle, title, 63);
    iconData_.dwInfoFlags = static_cast<DWORD>(iconType);
    ModifyIcon();
    iconData_.uFlags = kIconFlags;
}

// An empty text sent with NIF_INFO is the shell's way to take a balloon down.
void TbsTrayIcon::HideBalloonHint() {
    iconData_.uFlags = kIconFlags | NIF_INFO;
    iconData_.szInfo[0] = 0;
    ModifyIcon();
    iconData_.uFlags = kIconFlags;
}

// --- images

void TbsTrayIcon::SetIconList(cl::TCustomImageList* value) {
    if (iconList_ == value) return;
    if (iconList_) iconList_->RemoveFreeNotification(this);
    iconList_ = value;
    if (iconList_) iconList_->FreeNotification(this);
    // Starts the new list at its first image. When the list is taken away, the index becomes 0 and
    // the present picture stays.
    SetIconIndex(0);
}

void TbsTrayIcon::SetIconIndex(int value) {
    if (!iconList_) {
        iconIndex_ = 0;
        ModifyIcon();
        return;
    }
    iconIndex_ = skinframe::CappedIconIndex(value, iconList_->Count());
    TakeIconFromList();
    ModifyIcon();
}

void TbsTrayIcon::TakeIconFromList() {
    if (!iconList_ || iconList_->Count() == 0) return;
    // ImageList_GetIcon makes a new icon that the caller owns; icon_ takes it over in place of the
    // one before. An empty list never gets here, so the old picture is kept.
    icon_.Reset(::ImageList_GetIcon(iconList_->Handle(), iconIndex_, ILD_NORMAL));
}

void TbsTrayIcon::SetCycleIcons(bool value) {
    cycleIcons_ = value;
    if (value) SetIconIndex(0);
    UpdateAnimateTimer();
}

void TbsTrayIcon::SetAnimateTimerInterval(unsigned value) {
    animateInterval_ = value;
    UpdateAnimateTimer();
}

// The timer runs only with cycling on and an interval above 0, so the two properties can be set in
// either order. Stopping it first also covers the case where either was just turned off.
void TbsTrayIcon::UpdateAnimateTimer() {
    ::KillTimer(Handle(), kAnimateTimer);
    if (cycleIcons_ && animateInterval_ > 0) ::SetTimer(Handle(), kAnimateTimer, animateInterval_, nullptr);
}

// iconIndex_ runs one step ahead of the picture: the step shows the image at iconIndex_, tells
// OnCycle which comes next, and then stores that one. The next index is worked out before the
// handler runs, so it replaces an index the handler sets.
void TbsTrayIcon::AnimateStep() {
    if (!iconList_) return;
    TakeIconFromList();
    const int next = skinframe::NextCycleIndex(iconIndex_, iconList_->Count());
    if (!cl::CallOut(cl::Survival{this}, OnCycle, this, next)) return;
    ModifyIcon();
    iconIndex_ = next;
}

// --- the hidden window

void TbsTrayIcon::HandleTrayWindow(cl::TMessage& m) {
    // The shell puts the mouse message in LParam. A disabled icon still swallows the callback, it
    // just reports nothing.
    if (m.Msg == kTrayCallbackMessage) {
        if (enabled_) HandleIconMessage(m.LParam);
        return;
    }
    if (m.Msg == WM_TIMER) {
        HandleTimer(m.WParam);
        return;
    }
    if (TrayWindowKeepsMessage(m.Msg)) {
        // For WM_QUERYENDSESSION this answer means that the session may end.
        m.Result = 1;
        return;
    }
    window_->Default(m);
}

// A handler that switched the icon off or hid it ends what the message would
// go on to do: no menu opens and no default item runs for it.
void TbsTrayIcon::HandleIconMessage(LPARAM shellMessage) {
    // Noted before a handler runs, so that Acting can tell an icon hidden by the handler from one
    // that was not shown to begin with.
    const bool shown = iconVisible_;
    switch (static_cast<UINT>(shellMessage)) {
    case WM_MOUSEMOVE:
        if (OnMouseMove) {
            POINT p{};
            ::GetCursorPos(&p);
            // ShiftNow needs a button, so the left one is passed and then taken out again, leaving
            // the modifier keys alone.
            cl::CallOutLast(OnMouseMove, this,
                            ShiftNow(cl::TMouseButton::mbLeft) - cl::TShiftState{cl::TShiftStateItem::ssLeft}, p.x,
                            p.y);
        }
        break;
    case WM_LBUTTONDOWN:
        // The press is recorded and the click timer started before OnMouseDown, as that handler
        // may free the icon.
        clicks_.Press(Now());
        ::SetTimer(Handle(), kClickTimer, clicks_.Delay(), nullptr);
        if (!MouseDown(cl::TMouseButton::mbLeft)) return;
        if (popupByLeftButton_ && Acting(shown)) PopupAtCursor();
        break;
    case WM_LBUTTONUP:
        // When Release returns true the click is reported here, ahead of OnMouseUp; otherwise it
        // is left to the click timer, where EndDelay decides.
        if (clicks_.Release(Now()) && !Click()) return;
        static_cast<void>(MouseUp(cl::TMouseButton::mbLeft));
        break;
    case WM_LBUTTONDBLCLK:
        clicks_.DoubleClick();
        if (!cl::CallOut(cl::Survival{this}, OnDblClick, this)) return;
        // The menu is looked up after the handler, which may have taken it away. The default item
        // runs only if the left button does not open the menu, since the first press would already
        // have opened it.
        if (popupMenu_ && popupMenu_->AutoPopup() && !popupByLeftButton_ && Acting(shown)) ClickDefaultMenuItem();
        break;
    case WM_RBUTTONDOWN:
        if (!MouseDown(cl::TMouseButton::mbRight)) return;
        if (Acting(shown)) PopupAtCursor();
        break;
    case WM_RBUTTONUP:
        static_cast<void>(MouseUp(cl::TMouseButton::mbRight));
        break;
    case WM_MBUTTONDOWN:
        static_cast<void>(MouseDown(cl::TMouseButton::mbMiddle));
        break;
    case WM_MBUTTONUP:
        static_cast<void>(MouseUp(cl::TMouseButton::mbMiddle));
        break;
    case kTrayBalloonClicked:
        cl::CallOutLast(OnBalloonHintClick, this);
        break;
    default:
        break;
    }
}

void TbsTrayIcon::HandleTimer(WPARAM id) {
    // A window timer repeats until it is killed, while the click delay must end just once. It is
    // killed before Click, which may free the icon.
    if (id == kClickTimer) {
        ::KillTimer(Handle(), kClickTimer);
        if (clicks_.EndDelay()) static_cast<void>(Click());
    } else if (id == kAnimateTimer) {
        AnimateStep();
    }
}

bool TbsTrayIcon::Click() {
    return cl::CallOut(cl::Survival{this}, OnClick, this);
}

bool TbsTrayIcon::MouseDown(cl::TMouseButton button) {
    if (!OnMouseDown) return true;
    POINT p{};
    ::GetCursorPos(&p);
    return cl::CallOut(cl::Survival{this}, OnMouseDown, this, button, ShiftNow(button), p.x, p.y);
}

bool TbsTrayIcon::MouseUp(cl::TMouseButton button) {
    if (!OnMouseUp) return true;
    POINT p{};
    ::GetCursorPos(&p);
    return cl::CallOut(cl::Survival{this}, OnMouseUp, this, button, ShiftNow(button), p.x, p.y);
}

// The free notification moves with the pointer: the old menu no longer reports to this icon, and
// the new one does, so that Notification can clear the pointer.
void TbsTrayIcon::SetPopupMenu(TbsSkinPopupMenu* value) {
    if (popupMenu_ == value) return;
    if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = value;
    if (popupMenu_) popupMenu_->FreeNotification(this);
}

namespace {

// The double click a form gave the icon, told apart from the user's own.
struct FormRestore {
    std::function<void()> restore;
    void operator()(cl::TObject*) const { restore(); }
};

} // namespace

// A menu already set wins, and then the restore action is not taken either. A double-click handler
// already set is also kept.
void TbsTrayIcon::TakeFormMenu(TbsSkinPopupMenu& menu, std::function<void()> restore) {
    if (popupMenu_) return;
    SetPopupMenu(&menu);
    formMenu_ = &menu;
    if (!OnDblClick) OnDblClick = FormRestore{std::move(restore)};
}

// Takes back only what the form gave: a menu or a double-click handler set since then stays.
void TbsTrayIcon::ReleaseFormMenu() {
    if (popupMenu_ && popupMenu_ == formMenu_) SetPopupMenu(nullptr);
    formMenu_ = nullptr;
    if (OnDblClick.Holds<FormRestore>()) OnDblClick = nullptr;
}

// An icon shown when the message came and hidden by its handler gives false; one that was not
// shown at the start depends on enabled_ alone.
bool TbsTrayIcon::Acting(bool wasShown) const noexcept {
    return enabled_ && (iconVisible_ || !wasShown);
}

// What waits in the queue runs first, and may free the icon or its menu, or
// switch the icon off or hide it: no menu opens then. An icon switched off,
// hidden or freed while its menu is open loses the menu, as a control does.
void TbsTrayIcon::PopupAtCursor() {
    if (!popupMenu_ || !popupMenu_->AutoPopup()) return;
    POINT p{};
    if (!::GetCursorPos(&p)) return;
    const bool shown = iconVisible_;
    const cl::Survival icon{this};
    {
        const cl::LibraryPumpScope pump;
        if (cl::Application) cl::Application->ProcessMessages();
    }
    // Survival is tested first, because the other two tests read members of an icon that may be
    // gone.
    if (!icon || !popupMenu_ || !Acting(shown)) return;
    ::SetForegroundWindow(Handle());
    // A menu opened from a tray icon closes on a click elsewhere only if its program has the
    // foreground, hence the calls around this line.
    cl::TCustomForm* form = OwnerForm();
    if (form && form->HandleAllocated()) ::SetForegroundWindow(form->Handle());
    TbsSkinPopupMenu* menu = popupMenu_;
    // Watches the menu as well as the icon, since a command run from Popup may free either.
    const cl::Survival opened{this, menu};
    menu->SetPopupComponent(this);
    menu->Popup(p.x, p.y);
    if (!opened) return;
    // A menu still open after Popup returns gets a check it can make later. The lambda holds its
    // own Survival, so once the icon is freed it answers false without calling Acting.
    if (SkinMenuHost* host = menu->Host(); host && host->Engine().Visible() && !host->Engine().PopupCtrl())
        host->Engine().OpenerActs = [icon, this, shown] { return icon && Acting(shown); };
    // The empty message makes the window's queue turn over once, the customary companion to
    // SetForegroundWindow for tray menus.
    if (form && form->HandleAllocated()) ::PostMessageW(form->Handle(), WM_NULL, 0, 0);
}

// Needs a menu, which the caller has checked. Only top-level items are searched and the first
// default one is clicked; nothing is read after that click.
void TbsTrayIcon::ClickDefaultMenuItem() {
    cl::TMenuItem& items = popupMenu_->Items();
    for (int i = 0; i < items.Count(); ++i) {
        if (!items.Items(i)->Default()) continue;
        items.Items(i)->Click();
        return;
    }
}

// --- the application's window and the owner form

void TbsTrayIcon::ApplicationHook(cl::TMessage& m, const cl::TWndMethod& next) {
    next(m);
    if (m.Msg == TaskbarCreatedMessage() && iconVisible_) ShowIcon();
    if (m.Msg == WM_WINDOWPOSCHANGED && settingMDIForm_) CheckMDIStart();
}

// An MDI main form shows the application's window on its own when it first
// appears; started hidden in the notification area, that window goes again.
// The check is made once, when the application first has a main form.
void TbsTrayIcon::CheckMDIStart() {
    cl::TCustomForm* mainForm = cl::Application ? cl::Application->MainForm() : nullptr;
    if (mainForm == nullptr) return;
    // Cleared before the window is hidden, as hiding sends WM_WINDOWPOSCHANGED back through
    // ApplicationHook.
    settingMDIForm_ = false;
    if (mainForm->FormStyle() == cl::TFormStyle::fsMDIForm && minimizedOnStart_)
        ::ShowWindow(cl::Application->Handle(), SW_HIDE);
}

// Coming back to the program, the focus goes to the control that had it,
// unless the window activated from is that control's own parent.
void TbsTrayIcon::RestoreActiveControlFocus(HWND from) {
    cl::TWinControl* control = cl::Screen ? cl::Screen->ActiveControl() : nullptr;
    if (control == nullptr || !control->HandleAllocated()) return;
    cl::TWinControl* parent = control->Parent();
    // Without a parent window the control's own handle is compared. Windows passes a null handle
    // when the activation comes from another program; that matches neither, so the focus is
    // restored.
    const HWND own = parent != nullptr && parent->HandleAllocated() ? parent->Handle() : control->Handle();
    if (from != own && ::IsWindowVisible(control->Handle()) && ::IsWindowEnabled(control->Handle()))
        ::SetFocus(control->Handle());
}

// The form handles each message first, so the steps here act on its finished state. Minimizing
// counts only when the owner is the main form; a WM_SHOWWINDOW with LParam 0 comes from a
// ShowWindow call, not from a change in a parent window.
void TbsTrayIcon::OwnerHook(cl::TMessage& m, const cl::TWndMethod& next) {
    next(m);
    if (m.Msg == WM_ACTIVATE && (LOWORD(m.WParam) == WA_ACTIVE || LOWORD(m.WParam) == WA_CLICKACTIVE)) {
        RestoreActiveControlFocus(reinterpret_cast<HWND>(m.LParam));
    } else if (m.Msg == WM_SIZE && m.WParam == SIZE_MINIMIZED && minimizeToTray_) {
        if (cl::Application && cl::Application->MainForm() == OwnerForm()) DoMinimizeToTray();
    } else if (m.Msg == WM_SHOWWINDOW && m.WParam == 1 && m.LParam == 0) {
        if (cl::TCustomForm* form = OwnerForm()) ::SetForegroundWindow(form->Handle());
    }
}

void TbsTrayIcon::DoMinimizeToTray() {
    HideMainForm();
    SetIconVisible(true);
}

void TbsTrayIcon::ShowMainForm() {
    if (!OwnerForm() || !cl::Application || !cl::Application->MainForm()) return;
    cl::TCustomForm* mainForm = cl::Application->MainForm();
    mainForm->SetVisible(true);
    // A form hidden by minimizing is still minimized when made visible again, so it has to be
    // restored as well.
    if (mainForm->HandleAllocated() && ::IsIconic(mainForm->Handle())) ::ShowWindow(mainForm->Handle(), SW_RESTORE);
    mainForm->SetTag(kRestoredFromTrayTag);
    // Posted rather than sent, so the form gets it only after the current message is done.
    if (mainForm->HandleAllocated())
        ::PostMessageW(mainForm->Handle(), static_cast<UINT>(skincore::WM_SHOWLAYEREDBORDER), 0, 0);
}

// Acts on the application's main form, which need not be the owner, though the owner must be a
// form. It leaves the same tag as ShowMainForm.
void TbsTrayIcon::HideMainForm() {
    if (!OwnerForm() || !cl::Application || !cl::Application->MainForm()) return;
    cl::TCustomForm* mainForm = cl::Application->MainForm();
    mainForm->SetVisible(false);
    mainForm->SetTag(kRestoredFromTrayTag);
}

} // namespace skinforms
