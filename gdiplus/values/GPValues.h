// The value records of the GDI+ layer: points and rectangles in single-precision
// world units and their integer forms. They are laid out as GDI+ lays out its
// own, so arrays of them can be handed to the flat interface unchanged.
#pragma once

#include <cstdint>

namespace gdip {

struct TGPPointF {
    float X = 0;
    float Y = 0;
};

struct TGPRectF {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

struct TGPPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

struct TGPRect {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

constexpr TGPPointF MakePoint(float x, float y) noexcept {
    return {x, y};
}
constexpr TGPRectF MakeRect(float x, float y, float width, float height) noexcept {
    return {x, y, width, height};
}
constexpr TGPPoint MakePointI(std::int32_t x, std::int32_t y) noexcept {
    return {x, y};
}
constexpr TGPRect MakeRectI(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) noexcept {
    return {x, y, width, height};
}

} // namespace gdip
