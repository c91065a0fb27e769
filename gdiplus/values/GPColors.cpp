#include "gdiplus/values/GPColors.h"

namespace gdip {

TGPColor MakeArgbFromColor(std::uint8_t alpha, cl::TColor color) {
    // GDI+ colours are 0xAARRGGBB, the class library's pixel layout.
    return cl::ColorToPixel(color, alpha);
}

TGPColor OpaqueArgbFromColor(cl::TColor color) {
    return MakeArgbFromColor(255, color);
}

} // namespace gdip
