// The notification area of the taskbar as the tray icon sees it: one call
// that adds, changes or deletes an icon. The shell's is the default; tests
// record the calls instead (the desktop under test may have no tray at all).
#pragma once

#include <windows.h>
#include <shellapi.h>

namespace skinforms {

class NotificationArea {
public:
    virtual ~NotificationArea() = default;
    // NIM_ADD, NIM_MODIFY or NIM_DELETE with the icon's record; false when
    // the shell refused (as it does without a taskbar).
    virtual bool Notify(DWORD message, const NOTIFYICONDATAW& data) = 0;
};

// The shell's notification area (Shell_NotifyIconW); process-wide.
NotificationArea& ShellNotificationArea();

} // namespace skinforms
