// Where a subclassed button-like control puts its glyph and its caption in a
// rectangle: side by side or one above the other, as a centred block (margin
// -1) or from an edge. Halves are integer halves, truncated.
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

} // namespace skinadapter
