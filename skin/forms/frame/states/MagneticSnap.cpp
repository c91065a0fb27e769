/*
 * Adjusts a moving form's proposed position so that it sticks to the edges of an area. Position
 * runs Snap for left and top, then for right and bottom on the result. The held flags and the
 * anchor carry over between calls.
 */
#include "skin/forms/frame/states/MagneticSnap.h"

#include <cstdlib>

namespace skinframe {

void MagneticSnap::Release() noexcept {
    left_ = false;
    top_ = false;
    right_ = false;
    bottom_ = false;
}

int MagneticSnap::Snap(int edge, int value, int snapped, int areaEdge, bool& held, int cursor, int& anchor) noexcept {
    // Both limits are exclusive: at distance 5 and an area edge of 0, positions -4 to 4 count as
    // at the edge.
    const bool atEdge = areaEdge - distance_ < edge && edge < areaEdge + distance_;
    if (atEdge && !held) {
        value = snapped;
        anchor = cursor;
    } else if (held) {
        // Off the edge once the mouse has left the snap distance behind.
        value = std::abs(cursor - anchor) > distance_ ? cursor + snapped - anchor : snapped;
    }
    held = atEdge;
    return value;
}

void MagneticSnap::Position(int& x, int& y, int w, int h, const cl::TRect& area, cl::TPoint cursor,
                            const BorderSizes* border) noexcept {
    int leftExtra = 0;
    int topExtra = 0;
    if (border != nullptr) {
        x -= border->Left;
        y -= border->Top;
        h += border->Bottom;
        w += border->Right;
        leftExtra = border->Left;
        topExtra = border->Top;
    }
    x = Snap(x, x, area.Left, area.Left, left_, cursor.X, anchor_.X);
    y = Snap(y, y, area.Top, area.Top, top_, cursor.Y, anchor_.Y);
    x = Snap(x + w + leftExtra, x, area.Right - w, area.Right, right_, cursor.X, anchor_.X);
    y = Snap(y + h + topExtra, y, area.Bottom - h, area.Bottom, bottom_, cursor.Y, anchor_.Y);
    if (border != nullptr) {
        if (!right_) x += border->Left;
        if (!bottom_) y += border->Top;
    }
}

} // namespace skinframe
