// Where a skin element is divided into corners, sides and client: the four
// division points and the client rectangle, relative to the element's top-left
// corner. Plain values; the stored element's division at a new size.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/core/ini/SkinKeywords.h"

namespace skincore {

struct TbsSkinDivision {
    cl::TPoint LTPt;
    cl::TPoint RTPt;
    cl::TPoint LBPt;
    cl::TPoint RBPt;
    cl::TRect ClRect;

    bool operator==(const TbsSkinDivision&) const = default;
};

// The division held to an element of w x h (negative sizes count as 0): a skin
// read from a file may put its points anywhere, and every offset taken from
// them must stay within the element.
TbsSkinDivision HeldDivision(const TbsSkinDivision& division, int w, int h) noexcept;

// The extent from..to of a rectangle read from a file, taken without overflow:
// never negative, at most the largest int.
int HeldExtent(int from, int to) noexcept;

// A division at a new size may reach past a target smaller than its element;
// it is only held far enough in that no sum or width of its values overflows.
TbsSkinDivision HeldFar(const TbsSkinDivision& division) noexcept;

// The division of an element of stored size w0 x h0 at a new size aw x ah when
// corners and band thicknesses keep their stored size; stored points outside
// the element are held to it first.
TbsSkinDivision ResizedDivision(const TbsSkinDivision& stored, int w0, int h0, int aw, int ah) noexcept;

} // namespace skincore
