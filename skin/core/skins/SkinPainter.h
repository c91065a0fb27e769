// Flat drawing on a picture for the skin generator: filled and outlined
// rounded rectangles, arrows, check and radio marks, grips. Colours are
// 0xRRGGBB; everything is opaque.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/core/drawing/ArrowDirection.h"

#include <cstdint>

namespace skincore {

class SkinPainter {
public:
    explicit SkinPainter(cl::PixelBuffer& picture) : picture_(picture) {}

    void Fill(const cl::TRect& r, std::uint32_t color);
    // A rounded box: radius 0 is square, 2 takes the corner pixel off and
    // softens its neighbours towards back.
    void Box(const cl::TRect& r, std::uint32_t fill, std::uint32_t border, int radius, std::uint32_t back);
    void Frame(const cl::TRect& r, std::uint32_t color);
    void HLine(int x1, int x2, int y, std::uint32_t color);
    void VLine(int x, int y1, int y2, std::uint32_t color);
    // A solid triangle of `size` rows pointing in direction.
    void Arrow(const cl::TRect& r, ArrowDirection direction, int size, std::uint32_t color);
    void CheckMark(const cl::TRect& r, std::uint32_t color);
    void Dot(const cl::TRect& r, int radius, std::uint32_t color);
    void Circle(const cl::TRect& r, std::uint32_t fill, std::uint32_t border, std::uint32_t back);
    // Three grip dots across or down the middle of r.
    void Grip(const cl::TRect& r, bool vertical, std::uint32_t color);
    void Pixel(int x, int y, std::uint32_t color);

private:
    cl::PixelBuffer& picture_;
};

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int percentOfB);

} // namespace skincore
