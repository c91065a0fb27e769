// Facts about the user's platform that the program asks for, behind functions
// whose Windows side asks the system and whose native side gives fixed answers
// that tests can change.
#pragma once

#include "classlib/core/Types.h"

namespace cl {

// The three-letter name of the user's language, e.g. "PLK" or "ENU".
ustring LocaleLanguageName();
// Makes LocaleLanguageName() answer `name`; an empty name goes back to the
// platform's answer. For tests.
void SetLocaleLanguageNameForTests(ustring name);

// The platform half of LocaleLanguageName().
ustring PlatformLocaleLanguageName();

} // namespace cl
