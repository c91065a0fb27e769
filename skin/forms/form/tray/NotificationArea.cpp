/*
 * One object, built on first use, passes tray icon calls on to the shell.
 */
#include "skin/forms/form/tray/NotificationArea.h"

namespace skinforms {

namespace {

class ShellArea : public NotificationArea {
public:
    bool Notify(DWORD message, const NOTIFYICONDATAW& data) override {
        // Shell_NotifyIconW takes a non-const pointer, hence the copy.
        NOTIFYICONDATAW copy = data;
        return ::Shell_NotifyIconW(message, &copy) != FALSE;
    }
};

} // namespace

NotificationArea& ShellNotificationArea() {
    static ShellArea area;
    return area;
}

} // namespace skinforms
