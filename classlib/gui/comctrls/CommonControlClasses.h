// Registration of the platform's common control classes beyond those the
// application registers at start (date pickers, rebars): once per group.
#pragma once

#include <windows.h>

namespace cl {

// classes: ICC_* flags.
void RegisterCommonControlClasses(DWORD classes);

} // namespace cl
