// Where the parts of a scroll bar lie at its size and position (arrow buttons,
// track, thumb), with or without a skin element, and which position a thumb
// dragged by some pixels stands for. Painting and hit testing share these
// rectangles.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <optional>

namespace skinmodel {

enum class ScrollBarKind { Horizontal, Vertical };

// The element's rectangles in control coordinates at its own size, and the
// thumb's length rules; plain values copied from the skin.
struct ScrollBarSkinParts {
    cl::TRect SkinRect;
    cl::TPoint RTPt; // buttons right of RTPt.X follow the right edge
    cl::TPoint LBPt; // buttons below LBPt.Y follow the bottom edge
    cl::TRect TrackArea;
    cl::TRect UpButtonRect; // right or bottom end: increases the position
    cl::TRect DownButtonRect;
    cl::TRect ThumbRect;
    int ThumbMinSize = 0;
    int ThumbMinPageSize = 0;
};

struct ScrollBarState {
    cl::TSize Size;
    ScrollBarKind Kind = ScrollBarKind::Horizontal;
    bool Both = false; // a horizontal bar that leaves room for a vertical one
    int BothMarkerWidth = 19;
    int Min = 0;
    int Max = 100;
    int Position = 0;
    int PageSize = 0;
};

struct ScrollBarParts {
    cl::TRect Thumb;
    cl::TRect Up;
    cl::TRect Down;
    cl::TRect Track;
    int ThumbLength = 0; // along the bar
    int Offset1 = 0; // first and last place of the thumb's centre
    int Offset2 = 0;
    int BOffset = 0; // the thumb's centre at the position, from Offset1

    bool operator==(const ScrollBarParts&) const = default;
};

ScrollBarParts CalcScrollBarParts(const ScrollBarState& bar, const std::optional<ScrollBarSkinParts>& skin) noexcept;

// The position for a thumb dragged by delta pixels from where it was pressed
// (oldBOffset); the caller clamps it through SetPosition.
int ScrollBarOffsetToPosition(const ScrollBarState& bar, const ScrollBarParts& parts, int delta,
                              int oldBOffset) noexcept;

} // namespace skinmodel
