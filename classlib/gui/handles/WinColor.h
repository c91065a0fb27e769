// A colour of the class library as the platform's COLORREF: system colours
// resolved, the low 24 bits only.
#pragma once

#include "classlib/image/Color.h"

#include <windows.h>

namespace cl {

inline COLORREF ToCOLORREF(TColor color) {
    return static_cast<COLORREF>(ColorToRGB(color) & 0xFFFFFF);
}

} // namespace cl
