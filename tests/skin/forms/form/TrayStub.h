// A tray icon that only records what the form asks of it, for the tests of
// minimizing to the tray without a notification area.
#pragma once

#include "skin/forms/form/tray/FormTrayIcon.h"

namespace tray_stub {

class TrayStub : public skinforms::FormTrayIcon {
public:
    void SetMinimizeToTray(bool value) override { minimizedToTray = value; }
    void SetIconVisible(bool value) override { iconVisible = value; }
    void ShowMainForm() override {}
    bool minimizedToTray = false;
    bool iconVisible = false;
};

} // namespace tray_stub
