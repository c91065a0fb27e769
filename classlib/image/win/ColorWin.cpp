/*
 * Asks Windows for the colour on each call, caching nothing.
 */
#include "classlib/image/Color.h"

#include <windows.h>

namespace cl {

TColor PlatformSystemColor(int index) {
    // Keeps the low 24 bits, the three colour bytes.
    return static_cast<TColor>(::GetSysColor(index) & 0xFFFFFFu);
}

} // namespace cl
