// Colours as the class library keeps them: 0x00BBGGRR for a literal colour, the
// high byte 0xFF plus a system colour index for a system colour, and two markers
// (clNone, clDefault). ColorToRGB resolves system colours through a replaceable
// source so that tests see fixed values.
#pragma once

#include <cstdint>
#include <functional>

namespace cl {

using TColor = std::int32_t;

constexpr TColor SystemColorFlag = static_cast<TColor>(0xFF000000u);

// System colours: the flag plus the platform's colour index.
constexpr TColor clScrollBar = SystemColorFlag | 0;
constexpr TColor clBackground = SystemColorFlag | 1;
constexpr TColor clActiveCaption = SystemColorFlag | 2;
constexpr TColor clInactiveCaption = SystemColorFlag | 3;
constexpr TColor clMenu = SystemColorFlag | 4;
constexpr TColor clWindow = SystemColorFlag | 5;
constexpr TColor clWindowFrame = SystemColorFlag | 6;
constexpr TColor clMenuText = SystemColorFlag | 7;
constexpr TColor clWindowText = SystemColorFlag | 8;
constexpr TColor clCaptionText = SystemColorFlag | 9;
constexpr TColor clActiveBorder = SystemColorFlag | 10;
constexpr TColor clInactiveBorder = SystemColorFlag | 11;
constexpr TColor clAppWorkSpace = SystemColorFlag | 12;
constexpr TColor clHighlight = SystemColorFlag | 13;
constexpr TColor clHighlightText = SystemColorFlag | 14;
constexpr TColor clBtnFace = SystemColorFlag | 15;
constexpr TColor clBtnShadow = SystemColorFlag | 16;
constexpr TColor clGrayText = SystemColorFlag | 17;
constexpr TColor clBtnText = SystemColorFlag | 18;
constexpr TColor clInactiveCaptionText = SystemColorFlag | 19;
constexpr TColor clBtnHighlight = SystemColorFlag | 20;
constexpr TColor cl3DDkShadow = SystemColorFlag | 21;
constexpr TColor cl3DLight = SystemColorFlag | 22;
constexpr TColor clInfoText = SystemColorFlag | 23;
constexpr TColor clInfoBk = SystemColorFlag | 24;
constexpr TColor clHotLight = SystemColorFlag | 26;
constexpr TColor clGradientActiveCaption = SystemColorFlag | 27;
constexpr TColor clGradientInactiveCaption = SystemColorFlag | 28;
constexpr TColor clMenuHighlight = SystemColorFlag | 29;
constexpr TColor clMenuBar = SystemColorFlag | 30;
constexpr int SystemColorCount = 31;

// Literal colours (0x00BBGGRR).
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clLtGray = clSilver;
constexpr TColor clDkGray = clGray;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

// Markers: "no colour" (transparent, no fill) and "the control's default".
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr bool IsSystemColor(TColor c) noexcept {
    return (static_cast<std::uint32_t>(c) & 0xFF000000u) == 0xFF000000u;
}
constexpr TColor MakeColor(int red, int green, int blue) noexcept {
    return static_cast<TColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int ColorRed(TColor c) noexcept {
    return c & 0xFF;
}
constexpr int ColorGreen(TColor c) noexcept {
    return (c >> 8) & 0xFF;
}
constexpr int ColorBlue(TColor c) noexcept {
    return (c >> 16) & 0xFF;
}

// A system colour becomes its current 0x00BBGGRR value; every other value
// (markers included) comes back unchanged.
TColor ColorToRGB(TColor color);

// The 0xAARRGGBB pixel of PixelBuffer for a colour (system colours resolved),
// and back (alpha dropped).
std::uint32_t ColorToPixel(TColor color, std::uint8_t alpha = 0xFF);
constexpr TColor PixelToColor(std::uint32_t pixel) noexcept {
    return MakeColor(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                     static_cast<int>(pixel & 0xFF));
}

// The source of system colour values: index -> 0x00BBGGRR. The platform's by
// default (a fixed classic scheme where there is none); tests install their own
// and restore the default with an empty function.
using SystemColorSource = std::function<TColor(int index)>;
void SetSystemColorSource(SystemColorSource source);
// The platform's own value, unaffected by SetSystemColorSource.
TColor PlatformSystemColor(int index);

} // namespace cl
