// A view of 32-bit pixels in top-down rows without padding, the layout of the
// skin bitmap, so that composition and region building run as plain portable
// loops. A view owns nothing; the bitmap it looks at must outlive it.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <cstdint>

namespace cl {
class PixelBuffer;
}

namespace skincore {

struct SkinPixels {
    std::uint32_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;

    bool Empty() const noexcept { return Bits == nullptr || Width <= 0 || Height <= 0; }
    std::uint32_t* Row(int y) const noexcept { return Bits + static_cast<std::ptrdiff_t>(y) * Width; }
    cl::TRect Bounds() const noexcept { return {0, 0, Width, Height}; }
};

struct ConstSkinPixels {
    const std::uint32_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;

    ConstSkinPixels() = default;
    ConstSkinPixels(const std::uint32_t* bits, int width, int height) : Bits(bits), Width(width), Height(height) {}
    ConstSkinPixels(const SkinPixels& pixels) : Bits(pixels.Bits), Width(pixels.Width), Height(pixels.Height) {}

    bool Empty() const noexcept { return Bits == nullptr || Width <= 0 || Height <= 0; }
    const std::uint32_t* Row(int y) const noexcept { return Bits + static_cast<std::ptrdiff_t>(y) * Width; }
    cl::TRect Bounds() const noexcept { return {0, 0, Width, Height}; }
};

// Views of a class-library pixel buffer (the skin pictures' pixels).
SkinPixels ViewOf(cl::PixelBuffer& buffer) noexcept;
ConstSkinPixels ViewOf(const cl::PixelBuffer& buffer) noexcept;

} // namespace skincore
