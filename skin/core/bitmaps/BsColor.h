// The skin pixel (TbsColor: alpha, red, green, blue from the high byte down, in
// memory blue, green, red, alpha) and the colour arithmetic the skin bitmaps'
// adjustments use. Plain values; nothing here owns anything.
#pragma once

#include "classlib/image/Color.h"

#include <cstdint>

namespace skincore {

using TbsColor = std::uint32_t;
using PbsColorArray = TbsColor*;

// Pixels of this colour (low 24 bits only) are left out when a bitmap is drawn
// key-transparent.
constexpr TbsColor TransparentKey = 0x007F007F;
constexpr TbsColor kRgbMask = 0x00FFFFFF;

constexpr int bsAlpha(TbsColor c) noexcept {
    return static_cast<int>(c >> 24);
}
constexpr int bsRed(TbsColor c) noexcept {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int bsGreen(TbsColor c) noexcept {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int bsBlue(TbsColor c) noexcept {
    return static_cast<int>(c & 0xFF);
}
constexpr TbsColor bsPack(int r, int g, int b, int a) noexcept {
    return (static_cast<TbsColor>(a & 0xFF) << 24) | (static_cast<TbsColor>(r & 0xFF) << 16) |
           (static_cast<TbsColor>(g & 0xFF) << 8) | static_cast<TbsColor>(b & 0xFF);
}
constexpr bool IsTransparentKey(TbsColor c) noexcept {
    return (c & kRgbMask) == TransparentKey;
}

// Round to nearest with halves to even: the one rounding rule of the pixel code,
// so that results agree on every processor and build. For |value| < 2^31.
// Adding and removing 2^52 + 2^51 leaves no bits below the unit, so the
// addition itself rounds, to nearest with halves to even in the rounding mode
// the program runs in; inline, as the pixel loops call it per channel.
inline int RoundHalfEven(double value) noexcept {
    constexpr double shifter = 6755399441055744.0;
    const double shifted = value + shifter;
    return static_cast<int>(shifted - shifter);
}

struct HslColor {
    double H = 0; // hue, 0..1
    double S = 0; // saturation, 0..1
    double L = 0; // lightness, 0..1
};

// A COLORREF (0x00BBGGRR) as an opaque skin pixel.
TbsColor ColorToBsColor(cl::TColor color) noexcept;
// The colour (system colours resolved) with the given alpha.
TbsColor ColorToBsColorAlpha(cl::TColor color, std::uint8_t alpha);
// Each channel clamped to 0..255.
TbsColor MakeBsColor(int r, int g, int b, std::uint8_t alpha) noexcept;

HslColor BsColorToHSL(TbsColor color) noexcept;
TbsColor HSLToBsColor(double l, double s, double h) noexcept;
// One channel of the HSL conversion, 0..255.
int HueToRGB(double m1, double m2, double h) noexcept;

// Hue set to hue/255 (hue clamped to 0..255).
TbsColor SetColorHue(TbsColor color, int hue) noexcept;
// Saturation moved by delta/255 and clamped to 0..255: a saturated colour must
// not wrap round to grey.
TbsColor ChangeColorSat(TbsColor color, int delta) noexcept;
// Hue moved by delta/255; the hue is a circle, so it wraps.
TbsColor ChangeColorHue(TbsColor color, int delta) noexcept;
TbsColor ChangeColorBrightness(TbsColor color, int delta) noexcept;

} // namespace skincore
