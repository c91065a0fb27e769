/*
 * Converts between platform colours, skin pixels and hue, saturation and lightness. The hue and
 * saturation changes take a pixel apart with BsColorToHSL, move one component on a 0 to 255 scale
 * and rebuild it through HSLToBsColor; brightness works on the channels directly. The adjusted
 * pixels come back opaque, so a caller that needs the old alpha must put it back.
 */
#include "skin/core/bitmaps/BsColor.h"

#include <algorithm>
#include <cmath>

namespace skincore {

TbsColor ColorToBsColor(cl::TColor color) noexcept {
    // Uses the channel bytes as they stand; a system colour has to go through ColorToBsColorAlpha,
    // which resolves it first.
    return bsPack(cl::ColorRed(color), cl::ColorGreen(color), cl::ColorBlue(color), 0xFF);
}

TbsColor ColorToBsColorAlpha(cl::TColor color, std::uint8_t alpha) {
    const cl::TColor rgb = cl::ColorToRGB(color);
    return bsPack(cl::ColorRed(rgb), cl::ColorGreen(rgb), cl::ColorBlue(rgb), alpha);
}

TbsColor MakeBsColor(int r, int g, int b, std::uint8_t alpha) noexcept {
    // Clamped first because bsPack keeps only the low byte: 260 would otherwise turn into 4.
    return bsPack(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), alpha);
}

HslColor BsColorToHSL(TbsColor color) noexcept {
    const double r = bsRed(color) / 255.0;
    const double g = bsGreen(color) / 255.0;
    const double b = bsBlue(color) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    HslColor hsl;
    hsl.L = (max + min) / 2;
    // Greys leave with hue and saturation 0; going on would divide by d, which is 0 here.
    if (max == min) return hsl;
    const double d = max - min;
    hsl.S = hsl.L < 0.5 ? d / (max + min) : d / (2 - max - min);
    if (r == max)
        hsl.H = (g - b) / d;
    else if (g == max)
        hsl.H = (b - r) / d + 2;
    else
        hsl.H = (r - g) / d + 4;
    hsl.H /= 6;
    // Red-led colours with more blue than green come out negative: 255, 0, 255 gives -1, then
    // -1/6, and here 5/6.
    if (hsl.H < 0) hsl.H += 1;
    return hsl;
}

int HueToRGB(double m1, double m2, double h) noexcept {
    // Brings the shifted hues of HSLToBsColor back onto the circle, so -1/3 becomes 2/3.
    h -= std::floor(h);
    double v;
    if (6 * h < 1)
        v = m1 + (m2 - m1) * 6 * h;
    else if (2 * h < 1)
        v = m2;
    else if (3 * h < 2)
        v = m1 + (m2 - m1) * (2.0 / 3 - h) * 6;
    else
        v = m1;
    return std::clamp(RoundHalfEven(v * 255), 0, 255);
}

TbsColor HSLToBsColor(double l, double s, double h) noexcept {
    if (s == 0) {
        const int grey = std::clamp(RoundHalfEven(l * 255), 0, 255);
        return bsPack(grey, grey, grey, 0xFF);
    }
    // m2 is the highest channel and m1 the lowest: l 0.5, s 1, h 0 gives m2 1 and m1 0, hence 255,
    // 0, 0.
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    return bsPack(HueToRGB(m1, m2, h + 1.0 / 3), HueToRGB(m1, m2, h), HueToRGB(m1, m2, h - 1.0 / 3), 0xFF);
}

TbsColor SetColorHue(TbsColor color, int hue) noexcept {
    const HslColor hsl = BsColorToHSL(color);
    return HSLToBsColor(hsl.L, hsl.S, std::clamp(hue, 0, 255) / 255.0);
}

TbsColor ChangeColorSat(TbsColor color, int delta) noexcept {
    const HslColor hsl = BsColorToHSL(color);
    const int s = std::clamp(RoundHalfEven(hsl.S * 255) + delta, 0, 255);
    return HSLToBsColor(hsl.L, s / 255.0, hsl.H);
}

TbsColor ChangeColorHue(TbsColor color, int delta) noexcept {
    const HslColor hsl = BsColorToHSL(color);
    int h = RoundHalfEven(hsl.H * 255) + delta;
    // One turn is 255 steps: 250 + 10 = 260 becomes 5. Larger moves may stay out of range here,
    // and HueToRGB wraps the rest.
    if (h >= 256) h -= 255;
    if (h < 0) h += 255;
    return HSLToBsColor(hsl.L, hsl.S, h / 255.0);
}

TbsColor ChangeColorBrightness(TbsColor color, int delta) noexcept {
    return MakeBsColor(bsRed(color) + delta, bsGreen(color) + delta, bsBlue(color) + delta, 0xFF);
}

} // namespace skincore
