// An icon in the notification area of the taskbar for the application: it
// reports mouse actions on the icon as events (a single click only once the
// double-click time has shown it was not a double click), shows a popup menu
// and balloon hints, animates through an image list, comes back when the
// taskbar is re-created, and hides the main form into the notification area
// and shows it again. It watches the application's window and its owner form
// through chainable hooks, so hooks of others come and go in any order.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/UtilityWindow.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "classlib/gui/window/WindowSubclass.h"
#include "skin/forms/form/tray/FormTrayIcon.h"
#include "skin/forms/form/tray/NotificationArea.h"
#include "skin/forms/frame/states/TrayClicks.h"

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <memory>

namespace cl {
class TCustomImageList;
class TCustomForm;
} // namespace cl

namespace skinforms {

class TbsSkinPopupMenu;

enum class TbsBalloonHintIcon { bsbitNone, bsbitInfo, bsbitWarning, bsbitError };
using enum TbsBalloonHintIcon;

// The shell's callback message for the icon's mouse actions.
constexpr UINT kTrayCallbackMessage = 0x800;
// The shell's note that the user clicked the balloon.
constexpr UINT kTrayBalloonClicked = 0x405;
constexpr std::size_t kTrayBalloonTextLimit = 255;

// Messages the hidden window answers itself (1) instead of the platform:
// the ends of the window, the session and the user. WM_NCDESTROY is not one
// of them: the platform must see the window's last message.
bool TrayWindowKeepsMessage(UINT msg) noexcept;

class TbsTrayIcon : public cl::TComponent, public FormTrayIcon {
    CL_CLASS(TbsTrayIcon, cl::TComponent)
public:
    using TMouseEvent =
        cl::EventHandler<void(cl::TObject* sender, cl::TMouseButton button, cl::TShiftState shift, int x, int y)>;
    using TMouseMoveEvent = cl::EventHandler<void(cl::TObject* sender, cl::TShiftState shift, int x, int y)>;
    using TbsCycleEvent = cl::EventHandler<void(cl::TObject* sender, int nextIndex)>;

    // area: where the icon goes (not owned); the shell's when nullptr.
    explicit TbsTrayIcon(cl::TComponent* owner = nullptr, NotificationArea* area = nullptr);
    ~TbsTrayIcon() override;

    HWND Handle() const noexcept { return window_->Handle(); }
    const NOTIFYICONDATAW& IconData() const noexcept { return iconData_; }
    // The message the shell broadcasts when the taskbar is (re-)created.
    static UINT TaskbarCreatedMessage();

    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value) noexcept { enabled_ = value; }
    HICON Icon() const noexcept { return icon_.Get(); }
    // A copy of icon is kept.
    void SetIcon(HICON icon);
    bool IconVisible() const noexcept { return iconVisible_; }
    void SetIconVisible(bool value) override;
    const cl::ustring& Hint() const noexcept { return hint_; }
    void SetHint(const cl::ustring& value);
    bool ShowHint() const noexcept { return showHint_; }
    void SetShowHint(bool value);
    TbsSkinPopupMenu* PopupMenu() const noexcept { return popupMenu_; }
    void SetPopupMenu(TbsSkinPopupMenu* value); // not owned
    bool PopupByLeftButton() const noexcept { return popupByLeftButton_; }
    void SetPopupByLeftButton(bool value) noexcept { popupByLeftButton_ = value; }
    // Start with the main form hidden in the notification area (applied when
    // the owner form has been loaded).
    bool MinimizedOnStart() const noexcept { return minimizedOnStart_; }
    void SetMinimizedOnStart(bool value) noexcept { minimizedOnStart_ = value; }
    bool MinimizeToTray() const noexcept { return minimizeToTray_; }
    void SetMinimizeToTray(bool value) override { minimizeToTray_ = value; }

    // --- images
    cl::TCustomImageList* IconList() const noexcept { return iconList_; }
    void SetIconList(cl::TCustomImageList* value); // not owned
    int IconIndex() const noexcept { return iconIndex_; }
    // Capped to the list's last image; 0 without a list.
    void SetIconIndex(int value);
    bool CycleIcons() const noexcept { return cycleIcons_; }
    void SetCycleIcons(bool value);
    unsigned AnimateTimerInterval() const noexcept { return animateInterval_; }
    void SetAnimateTimerInterval(unsigned value);
    // One step of the animation (what its timer does).
    void AnimateStep();

    void Refresh() { ModifyIcon(); }
    void ShowMainForm() override;
    void TakeFormMenu(TbsSkinPopupMenu& menu, std::function<void()> restore) override;
    void ReleaseFormMenu() override;
    void HideMainForm();
    // Text cut to 255 characters, title to 63.
    void ShowBalloonHint(const cl::ustring& title, const cl::ustring& text, TbsBalloonHintIcon iconType);
    void HideBalloonHint();

    const skinframe::TrayClicks& Clicks() const noexcept { return clicks_; }

    cl::TNotifyEvent OnClick{u"OnClick"};
    cl::TNotifyEvent OnDblClick{u"OnDblClick"};
    cl::TNotifyEvent OnBalloonHintClick{u"OnBalloonHintClick"};
    TbsCycleEvent OnCycle{u"OnCycle"};
    TMouseEvent OnMouseDown{u"OnMouseDown"};
    TMouseEvent OnMouseUp{u"OnMouseUp"};
    TMouseMoveEvent OnMouseMove{u"OnMouseMove"};

    void Loaded() override;

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void HandleTrayWindow(cl::TMessage& message);
    void HandleIconMessage(LPARAM shellMessage);
    void HandleTimer(WPARAM id);
    void ApplicationHook(cl::TMessage& message, const cl::TWndMethod& next);
    void OwnerHook(cl::TMessage& message, const cl::TWndMethod& next);
    void CheckMDIStart();
    void RestoreActiveControlFocus(HWND from);
    void ShowIcon();
    void HideIcon();
    void ModifyIcon();
    void PrepareIconData();
    // False when the handler freed the icon.
    [[nodiscard]] bool Click();
    [[nodiscard]] bool MouseDown(cl::TMouseButton button);
    [[nodiscard]] bool MouseUp(cl::TMouseButton button);
    // Whether the icon still takes the mouse: on, and shown when it was shown
    // as the message came.
    bool Acting(bool wasShown) const noexcept;
    void PopupAtCursor();
    void ClickDefaultMenuItem();
    void DoMinimizeToTray();
    void UpdateAnimateTimer();
    void TakeIconFromList();
    cl::TCustomForm* OwnerForm() const noexcept;

    NotificationArea* area_; // not owned
    std::unique_ptr<cl::UtilityWindow> window_;
    NOTIFYICONDATAW iconData_{};
    cl::UniqueHandle<HICON, cl::IconCloser> icon_;
    bool enabled_ = true;
    bool iconVisible_ = false;
    cl::ustring hint_;
    bool showHint_ = true;
    TbsSkinPopupMenu* popupMenu_ = nullptr; // not owned
    TbsSkinPopupMenu* formMenu_ = nullptr; // the popup menu a form gave it, not owned
    bool popupByLeftButton_ = false;
    bool minimizeToTray_ = true;
    bool minimizedOnStart_ = false;
    bool settingMDIForm_ = true; // the MDI start check is still to come
    skinframe::TrayClicks clicks_;
    cl::TCustomImageList* iconList_ = nullptr; // not owned
    int iconIndex_ = 0;
    bool cycleIcons_ = false;
    unsigned animateInterval_ = 0;
    std::unique_ptr<cl::WindowSubclass> appHook_;
    cl::WindowProcLink ownerLink_;
};

} // namespace skinforms
