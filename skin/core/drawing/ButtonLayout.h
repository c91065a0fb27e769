// Where a skinned button puts its glyph and its caption: one routine so that
// buttons, menu buttons and caption buttons line up alike.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skincore {

enum class TbsButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
using enum TbsButtonLayout;

struct TbsButtonPlaces {
    cl::TPoint Text;
    cl::TPoint Glyph;
};

// A margin of -1 centres glyph and caption as one block; any other margin is
// the glyph's distance from the edge on its side. Without a glyph the spacing
// counts as 0.
TbsButtonPlaces CalcButtonLayout(TbsButtonLayout layout, const cl::TRect& r, cl::TSize glyph, cl::TSize text,
                                 int spacing, int margin) noexcept;

} // namespace skincore
