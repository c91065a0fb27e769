/*
 * Picks the first frame whose look applies and which the strip has, else frame 1.
 */
#include "skin/controls/model/ButtonGlyphs.h"

namespace skinmodel {

int GetGlyphNum(bool down, bool mouseIn, bool enabled, int numGlyphs) noexcept {
    if (down && mouseIn && numGlyphs > 2) return 3;
    if (mouseIn && numGlyphs > 3) return 4;
    if (!enabled && numGlyphs > 1) return 2;
    return 1;
}

} // namespace skinmodel
