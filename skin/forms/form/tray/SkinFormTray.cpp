#include "skin/forms/form/tray/SkinFormTray.h"

#include "classlib/gui/forms/TApplication.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/tray/FormTrayIcon.h"

namespace skinforms {

void SkinFormTray::SetTrayIcon(FormTrayIcon* value) {
    trayIcon_ = value;
    if (!trayIcon_) return;
    trayIcon_->SetIconVisible(alwaysShowInTray_);
    trayIcon_->SetMinimizeToTray(false);
    trayIcon_->TakeFormMenu(owner_.Menus().TrayMenu(), [this] { RestoreFromTray(); });
}

void SkinFormTray::SetAlwaysShowInTray(bool value) {
    alwaysShowInTray_ = value;
    if (trayIcon_ && value) trayIcon_->SetIconVisible(true);
}

bool SkinFormTray::TakesMinimize() const noexcept {
    return alwaysMinimizeToTray_ && trayIcon_ && owner_.IsMainForm();
}

void SkinFormTray::MinimizeToTray() {
    if (!trayIcon_) return;
    trayIcon_->SetMinimizeToTray(true);
    trayIcon_->SetIconVisible(true);
    if (cl::Application) cl::Application->Minimize();
    if (OnMinimizeToTray) OnMinimizeToTray(&owner_);
}

void SkinFormTray::RestoreFromTray() {
    if (!trayIcon_) return;
    trayIcon_->SetMinimizeToTray(false);
    trayIcon_->ShowMainForm();
    if (cl::Application) cl::Application->Restore();
    if (!alwaysShowInTray_) trayIcon_->SetIconVisible(false);
    if (OnRestoreFromTray) OnRestoreFromTray(&owner_);
    owner_.layers_->CheckAppLayeredBorders();
}

} // namespace skinforms
