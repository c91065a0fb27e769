// Snapping a moving form to the edges of its work area. An edge that snapped
// holds the form there until the mouse has moved more than the snap distance
// from where it snapped; then the form follows the mouse again.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/forms/frame/geometry/BorderSizes.h"

namespace skinframe {

class MagneticSnap {
public:
    explicit MagneticSnap(int distance = 5) noexcept : distance_(distance) {}

    void SetDistance(int distance) noexcept { distance_ = distance; }
    // A move starts with the mouse at cursor.
    void BeginMove(cl::TPoint cursor) noexcept { anchor_ = cursor; }
    // A size change lets go of every edge.
    void Release() noexcept;

    // Adjusts the proposed top-left corner (x, y) of a w x h form moving in
    // area with the mouse at cursor. border: the layered border around it, or
    // nullptr.
    void Position(int& x, int& y, int w, int h, const cl::TRect& area, cl::TPoint cursor,
                  const BorderSizes* border) noexcept;

    bool LeftHeld() const noexcept { return left_; }
    bool TopHeld() const noexcept { return top_; }
    bool RightHeld() const noexcept { return right_; }
    bool BottomHeld() const noexcept { return bottom_; }

private:
    // One axis: the edge's position, the snapped place, the held flag and the
    // mouse coordinate along that axis.
    int Snap(int edge, int value, int snapped, int areaEdge, bool& held, int cursor, int& anchor) noexcept;

    int distance_;
    bool left_ = false;
    bool top_ = false;
    bool right_ = false;
    bool bottom_ = false;
    cl::TPoint anchor_{-1, -1};
};

} // namespace skinframe
