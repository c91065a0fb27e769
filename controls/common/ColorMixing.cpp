/*
 * Works out brightness, mixes and blends on colours channel by channel. The colour functions pass
 * their input through ColorToRGB first, so system colours may be given. MixColors drops fractions
 * by shifting, while the two blends go through RoundEven, so their results can differ by one.
 */
#include "controls/common/ColorMixing.h"

#include "classlib/core/Exception.h"

#include <algorithm>
#include <cmath>

namespace nx {

namespace {

// Rounds to the nearest integer, halves to the even neighbour (the default
// floating-point rounding mode).
int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

int TMaskProvider::GetColorLevel(cl::TColor color) {
    const cl::TColor c = cl::ColorToRGB(color);
    // The weights add up to 256, so white gives exactly 255 after the shift, and pure red gives
    // 76.
    return (cl::ColorRed(c) * 77 + cl::ColorGreen(c) * 151 + cl::ColorBlue(c) * 28) >> 8;
}

cl::TColor TMaskProvider::MixColors(cl::TColor c1, cl::TColor c2, int w1) {
    cl::Assert(w1 >= 0 && w1 < 256, u"Colour weight out of range");
    const std::uint32_t a = static_cast<std::uint32_t>(cl::ColorToRGB(c1));
    const std::uint32_t b = static_cast<std::uint32_t>(cl::ColorToRGB(c2));
    const std::uint32_t w = static_cast<std::uint32_t>(w1);
    // Red and blue share one multiplication: 8 bits of room lie between them.
    const std::uint32_t redBlue = ((w * (a & 0xFF00FF) + (255 - w) * (b & 0xFF00FF)) >> 8) & 0xFF00FF;
    const std::uint32_t green = ((w * (a & 0x00FF00) + (255 - w) * (b & 0x00FF00)) >> 8) & 0x00FF00;
    return static_cast<cl::TColor>(redBlue | green);
}

void TMaskProvider::GetRGB(cl::TColor color, int& red, int& green, int& blue) {
    const cl::TColor c = cl::ColorToRGB(color);
    red = cl::ColorRed(c);
    green = cl::ColorGreen(c);
    blue = cl::ColorBlue(c);
}

cl::TColor BlendColors(cl::TColor color1, cl::TColor color2, double ratio) {
    const cl::TColor a = cl::ColorToRGB(color1);
    const cl::TColor b = cl::ColorToRGB(color2);
    // Ratio 0 gives color1 and 1 gives color2; halfway from 0 to 1 is 0.5, which rounds to 0.
    auto channel = [ratio](int from, int to) { return RoundEven(ratio * to + (1.0 - ratio) * from); };
    return cl::MakeColor(channel(cl::ColorRed(a), cl::ColorRed(b)), channel(cl::ColorGreen(a), cl::ColorGreen(b)),
                         channel(cl::ColorBlue(a), cl::ColorBlue(b)));
}

std::uint8_t BlendByte(std::uint8_t src, std::uint8_t dst, std::uint8_t alpha) {
    // Source 200 over 100 at alpha 128 gives 100 + 50 = 150.
    const int value = RoundEven(alpha * src / 255.0) + RoundEven((1.0 - alpha / 255.0) * dst);
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace nx
