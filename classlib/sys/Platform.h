// Facts about the user's platform that the program asks for, behind functions
// whose Windows side asks the system and whose native side gives fixed answers
// that tests can change.
#pragma once

#include "classlib/core/Types.h"

#include <cstddef>

namespace cl {

// The three-letter name of the user's language, e.g. "PLK" or "ENU".
ustring LocaleLanguageName();
// Makes LocaleLanguageName() answer `name`; an empty name goes back to the
// platform's answer. For tests.
void SetLocaleLanguageNameForTests(ustring name);

// The platform half of LocaleLanguageName().
ustring PlatformLocaleLanguageName();

// How many cores the program may run on: the machine's, or fewer when the
// process has been bound to some of them, as a build machine may bind it. At
// least 1.
std::size_t UsableCores();

// The version of the running system.
struct OsVersion {
    int Major = 0;
    int Minor = 0;
    // 2 on the NT family.
    int PlatformId = 0;
};

// The running system's version as the system itself tells it, without the
// compatibility answer given to programs that declare no later system; all
// zero when the system does not tell. Off Windows a version 4.0 outside the NT
// family: older than every version the program tests for.
OsVersion PlatformVersion();

// Writes a line to the platform's debug output (the debugger's, or standard
// error off Windows).
void DebugOutput(ustring_view line);

} // namespace cl
