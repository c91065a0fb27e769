// Where a skinned overlay bar draws its thumb and which position a thumb drag
// reaches: the platform's thumb mapped onto the skin's track, lengthened to
// the skin's minimum, and the dragged position in scroll units. Plain values.
#pragma once

namespace skinadapter {

// One extent along a bar (top and bottom, or left and right).
struct ThumbSpan {
    int Near = 0;
    int Far = 0;

    int Length() const noexcept { return Far - Near; }
    bool operator==(const ThumbSpan&) const = default;
};

// An edge of the platform's thumb mapped proportionally onto the skin track;
// halves go to the even neighbour, and the skin track starts one pixel in.
int MapThumbEdge(int edge, int platformTrackNear, int platformTrackLength, int skinTrackNear,
                 int skinTrackLength) noexcept;

// A mapped thumb shorter than minLength grows around its centre to minLength
// and is then kept inside [nearLimit, farLimit].
ThumbSpan PlaceThumb(ThumbSpan mapped, int minLength, int nearLimit, int farLimit) noexcept;

// The position reached after the cursor moved by delta pixels on a platform
// track trackLength pixels long, clamped to [nMin, nMax].
double DraggedPosition(double position, int delta, int trackLength, int nMin, int nMax) noexcept;

} // namespace skinadapter
