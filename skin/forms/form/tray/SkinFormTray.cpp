/*
 * Ties the form to a tray icon it does not own. SetTrayIcon hands the icon the form's menu and a
 * restore callback, and the removal watch drops the pointers when the icon is freed.
 * MinimizeToTray and RestoreFromTray then drive the icon and the application together, and do
 * nothing without an icon.
 */
#include "skin/forms/form/tray/SkinFormTray.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "skin/forms/form/border/SkinFormLayers.h"
#include "skin/forms/form/component/RemovalWatch.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/tray/FormTrayIcon.h"

namespace skinforms {

SkinFormTray::SkinFormTray(TbsBusinessSkinForm& owner)
    : owner_(owner), watch_(std::make_unique<RemovalWatch>([this](cl::TComponent* removed) {
          if (removed != iconComponent_) return;
          trayIcon_ = nullptr;
          iconComponent_ = nullptr;
      })) {}

SkinFormTray::~SkinFormTray() {
    // The icon's restore callback captures this object, so it must be released before the object
    // goes.
    SetTrayIcon(nullptr);
}

void SkinFormTray::SetTrayIcon(FormTrayIcon* value) {
    if (trayIcon_ && trayIcon_ != value) {
        trayIcon_->ReleaseFormMenu();
        watch_->Replace(iconComponent_, nullptr);
        iconComponent_ = nullptr;
    }
    trayIcon_ = value;
    if (!trayIcon_) return;
    iconComponent_ = dynamic_cast<cl::TComponent*>(trayIcon_);
    watch_->Replace(nullptr, iconComponent_);
    trayIcon_->SetIconVisible(alwaysShowInTray_);
    trayIcon_->SetMinimizeToTray(false);
    trayIcon_->TakeFormMenu(owner_.Menus().TrayMenu(), [this] { RestoreFromTray(); });
}

void SkinFormTray::SetAlwaysShowInTray(bool value) {
    alwaysShowInTray_ = value;
    // Switching it off hides nothing here; the next RestoreFromTray does.
    if (trayIcon_ && value) trayIcon_->SetIconVisible(true);
}

// Every form's minimize goes to the tray with AlwaysMinimizeToTray; without
// an icon it then does nothing.
bool SkinFormTray::TakesMinimize() const noexcept {
    return alwaysMinimizeToTray_;
}

void SkinFormTray::MinimizeToTray() {
    if (!trayIcon_) return;
    trayIcon_->SetMinimizeToTray(true);
    trayIcon_->SetIconVisible(true);
    if (cl::Application) cl::Application->Minimize();
    // The handler may free the form, so nothing follows it.
    cl::CallOutLast(OnMinimizeToTray, &owner_);
}

void SkinFormTray::RestoreFromTray() {
    if (!trayIcon_) return;
    trayIcon_->SetMinimizeToTray(false);
    trayIcon_->ShowMainForm();
    if (cl::Application) cl::Application->Restore();
    if (!alwaysShowInTray_) trayIcon_->SetIconVisible(false);
    // If the handler freed the form, this object went too, so the layered borders are left alone.
    if (!cl::CallOut(cl::Survival{&owner_}, OnRestoreFromTray, &owner_)) return;
    owner_.Layers().CheckAppLayeredBorders();
}

} // namespace skinforms
