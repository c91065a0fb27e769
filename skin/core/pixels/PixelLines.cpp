/*
 * Works on runs of 32-bit pixels with alpha in the top byte: blending, keyed copying, moving,
 * filling and changing alpha. The rectangle versions call the line versions row by row. Nothing is
 * clipped here, so callers must pass runs and rectangles that lie inside the pixel memory.
 */
#include "skin/core/pixels/PixelLines.h"

#include <algorithm>
#include <cstring>

namespace skincore {

namespace pixel_lines {

TbsColor BlendPixel(TbsColor front, TbsColor back) noexcept {
    const TbsColor a = front >> 24;
    if (a == 0) return back;
    // The weights below would leave 1/256 to the back: 255 over 0 would give 255 * 255 >> 8 = 254.
    if (a == 255) return front;
    const TbsColor inverse = 256 - a;
    // Red and blue, then alpha and green, two bytes per multiply: each product
    // stays below 2^16 and the lanes cannot carry into one another.
    const TbsColor rb = (((front & 0x00FF00FF) * a + (back & 0x00FF00FF) * inverse) >> 8) & 0x00FF00FF;
    // Both inputs were already moved down by 8, so the result bytes land in place without a final
    // shift. Front 0x80FF0000 over 0xFF000000 gives alpha (128 * 128 + 255 * 128) >> 8 = 191 and
    // red 127, thus 0xBF7F0000.
    const TbsColor ag = ((((front >> 8) & 0x00FF00FF) * a + ((back >> 8) & 0x00FF00FF) * inverse)) & 0xFF00FF00;
    return rb | ag;
}

void BlendLine(const TbsColor* source, TbsColor* target, int count) noexcept {
    for (int i = 0; i < count; ++i) target[i] = BlendPixel(source[i], target[i]);
}

void TransparentLine(const TbsColor* source, TbsColor* target, int count) noexcept {
    for (int i = 0; i < count; ++i)
        if (!IsTransparentKey(source[i])) target[i] = source[i] | 0xFF000000u;
}

void MoveLongword(const TbsColor* source, TbsColor* target, int count) noexcept {
    // A negative count must stop here, since the cast to size_t would make it huge.
    if (source == target || count <= 0) return;
    std::memmove(target, source, static_cast<std::size_t>(count) * sizeof(TbsColor));
}

void FillLongword(TbsColor* target, int count, TbsColor value) noexcept {
    if (count > 0) std::fill_n(target, count, value);
}

void FillRectLongword(TbsColor* pixels, int width, int, TbsColor value, const TbsInclusiveRect& rect) noexcept {
    // The right edge is inclusive, hence the + 1: columns 2 to 5 are 4 pixels. The row offset is
    // widened before multiplying so that large bitmaps do not overflow int.
    for (int y = rect.Top; y <= rect.Bottom; ++y)
        FillLongword(pixels + static_cast<std::ptrdiff_t>(y) * width + rect.Left, rect.Right - rect.Left + 1, value);
}

void SetAlphaLine(TbsColor* target, int count, std::uint8_t alpha) noexcept {
    const TbsColor high = static_cast<TbsColor>(alpha) << 24;
    for (int i = 0; i < count; ++i) target[i] = (target[i] & kRgbMask) | high;
}

void SetAlphaRect(TbsColor* pixels, int width, int, std::uint8_t alpha, const TbsInclusiveRect& rect) noexcept {
    for (int y = rect.Top; y <= rect.Bottom; ++y)
        SetAlphaLine(pixels + static_cast<std::ptrdiff_t>(y) * width + rect.Left, rect.Right - rect.Left + 1, alpha);
}

// Both sides are masked, so the alpha passed in color plays no part in the match.
void ClearKeyAlpha(TbsColor* target, int count, TbsColor color) noexcept {
    for (int i = 0; i < count; ++i)
        if ((target[i] & kRgbMask) == (color & kRgbMask)) target[i] &= kRgbMask;
}

} // namespace pixel_lines

} // namespace skincore
