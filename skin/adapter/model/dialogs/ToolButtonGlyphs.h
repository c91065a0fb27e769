// Our own 16 x 16 pictures for the file dialogs' tool buttons, drawn in a
// skin's colours: the ink of its button captions and an accent for the
// folder and the highlight. Pixels are 0xAARRGGBB; 0 is see-through.
#pragma once

#include <array>
#include <cstdint>

namespace skinadapter {

enum class ToolGlyph { Back, Up, NewFolder, ViewStyle };

struct GlyphPalette {
    std::uint32_t Ink; // outlines and arrows
    std::uint32_t Accent; // the folder's body, the new folder's spark
};

constexpr int kToolGlyphSize = 16;
using ToolGlyphPixels = std::array<std::uint32_t, kToolGlyphSize * kToolGlyphSize>;

ToolGlyphPixels DrawToolGlyph(ToolGlyph glyph, const GlyphPalette& palette) noexcept;

} // namespace skinadapter
