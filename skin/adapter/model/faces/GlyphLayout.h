// Where a subclassed button-like control puts its glyph and its caption in a
// rectangle: side by side or one above the other, as a centred block (margin
// -1) or from an edge. Halves are integer halves, truncated. Also the frame of
// a glyph strip a button shows in its state.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinadapter {

enum class GlyphLayout { Left, Right, Top, Bottom };

struct GlyphTextPlaces {
    cl::TPoint Glyph;
    cl::TPoint Text;

    bool operator==(const GlyphTextPlaces&) const = default;
};

GlyphTextPlaces CalcGlyphLayout(GlyphLayout layout, const cl::TRect& rect, cl::TSize glyph, cl::TSize text, int margin,
                                int spacing) noexcept;

// Which frame (from 1) of a button's glyph strip of numGlyphs frames (up,
// disabled, down, hot) shows: the down frame while down, the hot frame under
// the pointer, the disabled frame while disabled; a frame the strip lacks
// gives way to the next rule, the up frame last.
int ButtonGlyphFrame(bool down, bool hot, bool enabled, int numGlyphs) noexcept;

} // namespace skinadapter
