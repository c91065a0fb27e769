// The colour arithmetic of this control set's painting: brightness, weighted
// mixing with a shift by 8, ratio blending and per-byte alpha blending. These
// are not the skin library's pixel routines and must not be merged with them:
// the rounding differs on purpose. System colours are resolved first.
#pragma once

#include "classlib/image/Color.h"

#include <cstdint>

namespace nx {

class TMaskProvider {
public:
    // (red * 77 + green * 151 + blue * 28) >> 8, from 0 to 255.
    static int GetColorLevel(cl::TColor color);
    // Each channel (w1 * c1 + (255 - w1) * c2) >> 8; w1 above 255 is an
    // assertion error.
    static cl::TColor MixColors(cl::TColor c1, cl::TColor c2, int w1);
    static void GetRGB(cl::TColor color, int& red, int& green, int& blue);
};

// ratio * color2 + (1 - ratio) * color1 per channel, halves to even.
cl::TColor BlendColors(cl::TColor color1, cl::TColor color2, double ratio);
// alpha * src / 255 plus (1 - alpha / 255) * dst, each rounded halves to
// even, limited to 0..255.
std::uint8_t BlendByte(std::uint8_t src, std::uint8_t dst, std::uint8_t alpha);

} // namespace nx
