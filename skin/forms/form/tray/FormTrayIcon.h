// What the form skinning component asks of the application's tray icon when
// it minimizes the application to the notification area and brings it back.
// The tray icon implements it; the component holds it without owning it.
#pragma once

#include <functional>

namespace skinforms {

class TbsSkinPopupMenu;

class FormTrayIcon {
public:
    virtual ~FormTrayIcon() = default;

    // On between minimizing to the tray and restoring from it.
    virtual void SetMinimizeToTray(bool value) = 0;
    // The icon shows in the notification area.
    virtual void SetIconVisible(bool value) = 0;
    // Restores the application's window, shows the main form, marks it with
    // the tag kRestoredFromTrayTag and posts WM_SHOWLAYEREDBORDER to it.
    virtual void ShowMainForm() = 0;
    // The form's tray menu becomes the icon's popup menu, and restore its
    // double click, where the icon has none of its own.
    virtual void TakeFormMenu(TbsSkinPopupMenu& menu, std::function<void()> restore) {
        (void)menu;
        (void)restore;
    }
    // The form lets go of the icon: what TakeFormMenu gave it goes.
    virtual void ReleaseFormMenu() {}
};

// The tag of a main form the tray icon has just shown.
constexpr int kRestoredFromTrayTag = -10000;

} // namespace skinforms
