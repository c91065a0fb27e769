#include "classlib/gui/comctrls/CommonControlClasses.h"

#include <commctrl.h>

namespace cl {

void RegisterCommonControlClasses(DWORD classes) {
    // Only the user-interface thread makes windows, so a plain mask will do.
    static DWORD registered = 0;
    if ((registered & classes) == classes) return;
    INITCOMMONCONTROLSEX init{sizeof(init), classes};
    if (::InitCommonControlsEx(&init)) registered |= classes;
}

} // namespace cl
