// The skinned form's one window state: normal, maximized into its work area,
// minimized (the main form by the application, any other form to a caption
// on its work area's bottom row, an MDI child to its parent's bottom row),
// rolled up to its caption, and the bounds the form goes back to. Every way
// in (caption buttons, double click, system menu, system commands, the
// platform's own maximize) goes through here. Also the move limits: a
// maximized form stays put and a magnetic one snaps to its work area.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/forms/frame/caption/CaptionObjects.h"
#include "skin/forms/frame/geometry/SizeLimits.h"
#include "skin/forms/frame/states/MagneticSnap.h"
#include "skin/forms/frame/states/RollUp.h"
#include "skin/forms/frame/states/WindowStates.h"

#include <functional>
#include <optional>
#include <utility>

#include <windows.h>

namespace skincontrols {
class TbsSkinStatusBar;
} // namespace skincontrols

namespace skinforms {

class TbsBusinessSkinForm;

// What the window state needs of the form beyond its public face: the form
// itself (nullptr once it is being freed), whether it is the application's
// main form or an MDI child, whether it draws a frame of its own and that
// frame drawn again, and the applied skin's frame values (nullptr without a
// skin).
struct WindowStateForm {
    std::function<cl::TCustomForm*()> Form;
    std::function<bool()> IsMainForm;
    std::function<bool()> IsMDIChild;
    std::function<bool()> HasFrame;
    std::function<void()> RepaintFrame;
    std::function<const skinframe::FormSkinFrame*()> SkinFrame;
};

// Where a form comes up the first time it shows.
enum class TbsPositionInMonitor { bspDefault, bspScreenCenter, bspDesktopCenter };

class SkinFormWindowState {
public:
    using TNotifyEvent = cl::EventHandler<void(cl::TObject* sender)>;

    SkinFormWindowState(TbsBusinessSkinForm& owner, WindowStateForm form) noexcept
        : owner_(owner), form_(std::move(form)) {}

    // The state the component gave the form; the main form's minimized state
    // is the application's and stays out of it. A state asked for before the
    // form first shows reads back and is applied at that show.
    cl::TWindowState State() const noexcept { return pending_ ? *pending_ : state_; }
    void SetState(cl::TWindowState value);
    // The component's state; the main form counts as minimized while the
    // platform shows it so.
    skinframe::WindowState StateNow() const;
    skinframe::RestoreStateInput RestoreStateNow() const;

    bool RolledUp() const noexcept { return rollUp_.RolledUp(); }
    bool RolledUpWhileMaximized() const noexcept { return rollUp_.RolledUpWhileMaximized(); }
    // Only the caption shows: rolled up, but not rolled up and then
    // maximized, which shows the form whole until it is restored.
    bool ShownRolledUp() const noexcept {
        return rollUp_.RolledUp() && (state_ != cl::wsMaximized || rollUp_.RolledUpWhileMaximized());
    }
    void SetRollUp(bool value);
    // The form's height as it stands unrolled: the height it rolls down to
    // while rolled up, else its height now. Set, the next roll-down takes it.
    int RealHeight() const;
    void SetRealHeight(int value) noexcept { rollUp_.SetOldHeight(value); }

    bool Magnetic() const noexcept { return magnetic_; }
    void SetMagnetic(bool value) noexcept { magnetic_ = value; }
    void SetMagneticDistance(int distance) noexcept { snap_.SetDistance(distance); }
    skinframe::MagneticSnap& Snap() noexcept { return snap_; }
    // Inside the platform's move or size loop.
    bool SizeMove() const noexcept { return sizeMove_; }
    void SetSizeMove(bool value) noexcept { sizeMove_ = value; }

    // A form minimized by the platform, as any unskinned window, instead of
    // shrinking to a caption on the bottom row.
    bool MinimizeDefault() const noexcept { return minimizeDefault_; }
    void SetMinimizeDefault(bool value) noexcept { minimizeDefault_ = value; }
    // A maximized form covers its whole monitor, not only the work area.
    bool MaximizeOnFullScreen() const noexcept { return maximizeOnFullScreen_; }
    void SetMaximizeOnFullScreen(bool value) noexcept { maximizeOnFullScreen_ = value; }
    // The form is centred on its monitor when it first shows.
    TbsPositionInMonitor PositionInMonitor() const noexcept { return positionInMonitor_; }
    void SetPositionInMonitor(TbsPositionInMonitor value) noexcept { positionInMonitor_ = value; }
    // The client size the form takes back after a skin change and a roll-down
    // (0: none).
    int ClientWidth() const noexcept { return clientWidth_; }
    void SetClientWidth(int value) noexcept { clientWidth_ = value > 0 ? value : 0; }
    int ClientHeight() const noexcept { return clientHeight_; }
    void SetClientHeight(int value) noexcept { clientHeight_ = value > 0 ? value : 0; }

    // The form sizes from its frame whatever its border style.
    bool AlwaysResize() const noexcept { return alwaysResize_; }
    void SetAlwaysResize(bool value) noexcept { alwaysResize_ = value; }
    // Its border style sizes it, or it always resizes.
    bool Sizeable() const;
    // The status bar whose size grip sizes the form (not owned): the frame's
    // hit test answers its grip as the bottom-right corner, and a maximized
    // form hides the grip until it is restored.
    skincontrols::TbsSkinStatusBar* StatusBar() const noexcept { return statusBar_; }
    void SetStatusBar(skincontrols::TbsSkinStatusBar* value);
    // The point of the screen lies on the status bar's grip, and the grip
    // sizes the form now.
    bool OverStatusBarGrip(cl::TPoint screenPoint) const;

    // The form shows: the first time, a state asked for before it had its
    // window is applied and the form is placed in its monitor.
    void FirstShow();
    // The display changed: a form larger than its limits now is cut back.
    void DisplayChanged();
    // The width one pixel off and back: the platform applies the size limits
    // again and the frame is laid out anew.
    void NudgeWidth();
    // After a skin change: the client size asked for comes back.
    void RestoreClientSize();

    // The platform's and the system menu's state commands; false leaves the
    // command to the platform.
    bool RunCommand(UINT command);
    void CaptionDoubleClick();
    // A minimized form comes back: the main form to the state it had before
    // the application minimized it, any other form to the normal state.
    void Unminimize();
    // The main form, minimized by the application: the platform holds it.
    bool MinimizedByApplication() const;
    // The platform maximized the window behind the component's back.
    void TakeOverPlatformMaximize();
    // A maximized form stays where it is; a magnetic one snaps.
    void MoveWithinLimits(RECT& rect);
    // A form smaller than the skin allows comes up to its minimum; a rolled-up
    // or minimized one takes its caption's size.
    void KeepWithinSizeLimits();
    skinframe::SizeLimits SizeLimitsNow() const;

    // The MDI child's side.
    bool IsMaximizedMDIChild() const noexcept;
    void ArrangeMinimizedMDIChild();
    void MDIChildFrameChanged();

    TNotifyEvent OnRestore{u"OnRestore"}; // the form is restored, by the component or its system command
    TNotifyEvent OnMinimize{u"OnMinimize"};
    TNotifyEvent OnMaximize{u"OnMaximize"};
    // The form rolled up or down.
    TNotifyEvent OnChangeRollUpState{u"OnChangeRollUpState"};

private:
    cl::TRect MaximizedArea() const;
    void DoMinimize();
    void DoMaximize();
    void DoRestore();
    cl::TPoint MinimizedPosition() const;
    void DoMaximizeMDIChild();
    void MDIChildMinimized();
    void MDIChildRestored();
    cl::TPoint MDIChildMinimizedPosition() const;

    TbsBusinessSkinForm& owner_;
    WindowStateForm form_;
    cl::TWindowState state_ = cl::TWindowState::wsNormal;
    std::optional<cl::TRect> oldBounds_; // between a minimize or maximize and the next restore
    bool rollUpBeforeMaximize_ = false;
    skinframe::RollUp rollUp_;
    skinframe::MagneticSnap snap_;
    bool magnetic_ = false;
    bool sizeMove_ = false;
    bool minimizeDefault_ = false;
    bool maximizeOnFullScreen_ = false;
    TbsPositionInMonitor positionInMonitor_ = TbsPositionInMonitor::bspDefault;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool shown_ = false;
    bool alwaysResize_ = false;
    skincontrols::TbsSkinStatusBar* statusBar_ = nullptr; // not owned
    std::optional<cl::TWindowState> pending_; // asked for before the form had its window
};

} // namespace skinforms
