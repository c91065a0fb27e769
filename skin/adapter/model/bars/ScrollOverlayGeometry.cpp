/*
 * Plain arithmetic for an overlay bar: thumb edges are mapped one at a time, and the resulting
 * span is then lengthened and limited. Dragging works apart from this, in scroll units.
 */
#include "skin/adapter/model/bars/ScrollOverlayGeometry.h"

#include <algorithm>
#include <cmath>

namespace skinadapter {

int MapThumbEdge(int edge, int platformTrackNear, int platformTrackLength, int skinTrackNear,
                 int skinTrackLength) noexcept {
    if (platformTrackLength <= 0) return skinTrackNear + 1;
    // Edge 35 on a track from 10, 100 long, mapped to one from 5, 50 long: 12.5 rounds to 12,
    // giving 18.
    const double share = static_cast<double>(skinTrackLength) * (edge - platformTrackNear) / platformTrackLength;
    // nearbyint in the default rounding mode: halves to even, as the bar has always been drawn.
    return static_cast<int>(std::nearbyint(share)) + skinTrackNear + 1;
}

ThumbSpan PlaceThumb(ThumbSpan mapped, int minLength, int nearLimit, int farLimit) noexcept {
    if (mapped.Length() >= minLength) return mapped;
    const int centre = (mapped.Near + mapped.Far) / 2;
    ThumbSpan placed{centre - minLength / 2, centre + minLength / 2};
    // Halving an odd minLength loses a pixel: 7 around 20 gives 17 to 23, so Far is reset to 24.
    placed.Far = placed.Near + minLength;
    if (placed.Far > farLimit) placed = {farLimit - minLength, farLimit};
    // Tested last, so the near limit wins when the room is shorter than minLength.
    if (placed.Near < nearLimit) placed = {nearLimit, nearLimit + minLength};
    return placed;
}

double DraggedPosition(double position, int delta, int trackLength, int nMin, int nMax) noexcept {
    if (trackLength > 0) position += static_cast<double>(delta) / trackLength * (nMax - nMin);
    // std::clamp needs its bounds in order, hence the max for an nMax below nMin.
    return std::clamp(position, static_cast<double>(nMin), static_cast<double>(std::max(nMin, nMax)));
}

} // namespace skinadapter
