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

} // namespace cl
