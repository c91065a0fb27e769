// The platform's device-context and bitmap handle types as the portable skin
// headers name them. On Windows they are HDC and HBITMAP (declared here without
// the platform headers); elsewhere there are no device contexts and they stay
// null.
#pragma once

#ifdef _WIN32
struct HDC__;
struct HBITMAP__;
#endif

namespace skincore {

#ifdef _WIN32
using NativeDC = HDC__*;
using NativeBitmap = HBITMAP__*;
#else
using NativeDC = void*;
using NativeBitmap = void*;
#endif

} // namespace skincore
