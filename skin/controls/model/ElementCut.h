// The nine-piece cut of a stretchable skin element as a control reads it: where
// the element lies in its picture, its corner points and client rectangle
// (relative to the element's top-left corner), and how its client part fills a
// larger area. Plain values copied from the skin; nothing is owned.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinmodel {

struct CornerPoints {
    cl::TPoint LT; // the bottom-right corner of the top-left piece
    cl::TPoint RT; // x: where the top-right piece begins; y: its height
    cl::TPoint LB; // x: the width of the bottom-left piece; y: where it begins
    cl::TPoint RB; // the top-left corner of the bottom-right piece

    bool operator==(const CornerPoints&) const = default;
};

// How a stretched client part fills the area: in both directions, stretched to
// the height and repeated across, or stretched to the width and repeated down.
enum class StretchKind { Full, Horizontal, Vertical };

struct ElementCut {
    cl::TRect SkinRect; // in the skin picture
    CornerPoints Points;
    cl::TRect ClRect;
    bool StretchEffect = false; // the client part is stretched, not tiled
    StretchKind StretchType = StretchKind::Full;
};

// The corner points and client rectangle at the control's current size.
struct SizedCut {
    CornerPoints Points;
    cl::TRect ClRect;

    bool operator==(const SizedCut&) const = default;
};

// Which ways a control drawn from the element may be resized.
enum class ResizeMode {
    NoPicture = -1, // the skin rectangle is empty: nothing can be composed
    Fixed = 0, // the control takes the skin rectangle's size
    BothWays = 1, // nine-piece composition
    Horizontal = 2, // the height stays the skin rectangle's
    Vertical = 3, // the width stays the skin rectangle's
};

ResizeMode GetResizeMode(const ElementCut& cut) noexcept;

} // namespace skinmodel
