// Class-library colours as GDI+ colours: 32-bit alpha, red, green and blue, with
// system colours resolved to their current value first.
#pragma once

#include "classlib/image/Color.h"

#include <cstdint>

namespace gdip {

using TGPColor = std::uint32_t;

constexpr TGPColor MakeArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) noexcept {
    return (TGPColor(a) << 24) | (TGPColor(r) << 16) | (TGPColor(g) << 8) | TGPColor(b);
}

// Alpha with the red, green and blue of the colour.
TGPColor MakeArgbFromColor(std::uint8_t alpha, cl::TColor color);
TGPColor OpaqueArgbFromColor(cl::TColor color);

} // namespace gdip
