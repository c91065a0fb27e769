// The colours of the file dialogs' tool-button pictures in a skin: the ink of
// its "button" captions, and their hot colour as the accent (a warm yellow
// when the skin gives none of its own or no button at all).
#pragma once

#include "skin/adapter/model/dialogs/ToolButtonGlyphs.h"

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinadapter {

GlyphPalette ToolGlyphPalette(const skincore::TbsSkinData* skin);

} // namespace skinadapter
