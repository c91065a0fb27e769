#include "classlib/text/FormatSettings.h"

namespace cl {

// Without a Windows locale behind it the program uses the neutral format;
// tests that need another separator set it themselves.
FormatSettings PlatformFormatSettings() {
    return FormatSettings{};
}

} // namespace cl
