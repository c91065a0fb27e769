// The skinned form's side of the tray: minimizing the application to the
// tray icon and restoring it from there. The icon itself is the
// application's (FormTrayIcon, not owned).
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/components/EventHandler.h"

#include <functional>
#include <memory>

namespace cl {
class TComponent;
}

namespace skinforms {

class FormTrayIcon;
class RemovalWatch;
class TbsBusinessSkinForm;

class SkinFormTray {
public:
    using TNotifyEvent = cl::EventHandler<void(cl::TObject* sender)>;

    explicit SkinFormTray(TbsBusinessSkinForm& owner);
    // The icon lets go of the form's menu and double click.
    ~SkinFormTray();
    SkinFormTray(const SkinFormTray&) = delete;
    SkinFormTray& operator=(const SkinFormTray&) = delete;

    // Without an icon the tray commands do nothing; an icon that is freed is
    // forgotten. A new icon without a
    // popup menu of its own gets the form's tray menu, and, without a double
    // click of its own, restore from the tray on a double click.
    FormTrayIcon* TrayIcon() const noexcept { return trayIcon_; }
    void SetTrayIcon(FormTrayIcon* value);
    // The icon shows while the form is up too.
    bool AlwaysShowInTray() const noexcept { return alwaysShowInTray_; }
    void SetAlwaysShowInTray(bool value);
    // The minimize command goes to the tray.
    bool AlwaysMinimizeToTray() const noexcept { return alwaysMinimizeToTray_; }
    void SetAlwaysMinimizeToTray(bool value) noexcept { alwaysMinimizeToTray_ = value; }
    // True when a minimize of this form goes to the tray instead.
    bool TakesMinimize() const noexcept;

    void MinimizeToTray();
    void RestoreFromTray();
    TNotifyEvent OnMinimizeToTray{u"OnMinimizeToTray"};
    TNotifyEvent OnRestoreFromTray{u"OnRestoreFromTray"};

private:
    TbsBusinessSkinForm& owner_;
    std::unique_ptr<RemovalWatch> watch_; // the icon
    FormTrayIcon* trayIcon_ = nullptr; // not owned
    cl::TComponent* iconComponent_ = nullptr; // the icon as a component, watched for its end
    bool alwaysShowInTray_ = false;
    bool alwaysMinimizeToTray_ = false;
};

} // namespace skinforms
