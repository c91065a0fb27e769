/*
 * Picks the two glyph colours from the skin's button element, turning the class library's colours
 * into opaque pixels on the way.
 */
#include "skin/adapter/filedialogs/ToolGlyphPalette.h"

#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

namespace skinadapter {

namespace {

constexpr std::uint32_t kGlyphInk = 0xFF000000u;
constexpr std::uint32_t kGlyphWarmAccent = 0xFFE0C040u;

// A colour of the class library (0x00BBGGRR) as an opaque 0xAARRGGBB pixel.
std::uint32_t OpaquePixel(cl::TColor color) noexcept {
    const auto c = static_cast<std::uint32_t>(color);
    // Red and blue change places and green stays: 0x00804020 becomes 0xFF204080.
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

} // namespace

GlyphPalette ToolGlyphPalette(const skincore::TbsSkinData* skin) {
    const auto* button = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(skin, u"button");
    if (!button) return {kGlyphInk, kGlyphWarmAccent};
    const std::uint32_t ink = OpaquePixel(button->FontColor);
    const std::uint32_t hot = OpaquePixel(button->ActiveFontColor);
    // An accent equal to the ink could not be told apart from it, so the fixed one steps in.
    return {ink, hot == ink ? kGlyphWarmAccent : hot};
}

} // namespace skinadapter
