// The skinned hint window's text, size and place: the line separator turned
// into line breaks, the window's size around its measured text (plain, or with
// a title and an image), the skin picture's geometry stretched to that size,
// the flip to the other side of the pointer near a work-area edge, and how
// far below the pointer a hint starts.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace skinmodel {

// Every separator becomes one CR LF; an empty separator changes nothing.
std::u16string HintLines(const std::u16string& text, const std::u16string& separator);

struct HintContent {
    cl::TSize Text; // measured with line breaks, no word wrap
    bool Extended = false;
    cl::TSize Title; // measured in the window font; zero without a title
    cl::TSize Image; // zero without an image (no list or index out of range)
};

// The hint picture of a skin: its size and, relative to its top-left, its
// client rectangle and corner points.
struct HintPicture {
    cl::TSize Size;
    cl::TRect ClRect;
    cl::TPoint LT, RT, LB, RB;
};

struct HintFrame {
    cl::TSize Size;
    // With a skin: the picture's geometry at the window's size.
    cl::TRect NewClRect;
    cl::TPoint NewLT, NewRT, NewLB, NewRB;
};

// picture is null for the default look.
HintFrame HintFrameFor(const HintContent& content, const HintPicture* picture) noexcept;

// The window rectangle for a hint whose top-left is at, flipped left or up by
// its own size plus 2 where it would cross the reference area's right or
// bottom edge.
cl::TRect PlaceHint(cl::TPoint at, cl::TSize size, const cl::TRect& area) noexcept;

// A cursor's mask as the platform gives it, one bit a pixel, the top row
// first, RowBytes to a row: the and mask (a clear bit is the cursor's own),
// and for a cursor drawn in black and white the xor mask below it, which
// makes the mask at least twice as high as wide.
struct CursorMask {
    int Width = 0;
    int Height = 0;
    int RowBytes = 0;
    std::vector<std::uint8_t> Bits;
};

// The rows of the cursor's shape below its hot spot, where a hint at the
// pointer starts: down to the last row the and mask keeps, or, when it keeps
// none, the last row the xor mask draws. Bits past the width do not count; a
// mask shorter than its rows says shows no shape.
int CursorHeightMargin(const CursorMask& mask, int hotSpotY) noexcept;

} // namespace skinmodel
