#include "gdiplus/values/GPColors.h"

TGPColor MakeArgbFromColor(std::uint8_t alpha, cl::TColor color) {
    const cl::TColor rgb = cl::ColorToRGB(color);
    return MakeArgb(alpha, static_cast<std::uint8_t>(cl::ColorRed(rgb)), static_cast<std::uint8_t>(cl::ColorGreen(rgb)),
                    static_cast<std::uint8_t>(cl::ColorBlue(rgb)));
}

TGPColor OpaqueArgbFromColor(cl::TColor color) {
    return MakeArgbFromColor(255, color);
}
