// The size grip at the right end of a status bar: how much of the client area
// it takes, where it lies, and the diagonal line pairs of its drawn form.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <vector>

namespace skinmodel {

struct GripLine {
    cl::TPoint From;
    cl::TPoint To;
    bool Light = false; // else dark

    bool operator==(const GripLine&) const = default;
};

struct StatusBarGrip {
    cl::TRect Client; // the panel's client area less the grip
    cl::TRect Grip;

    // Dark then light, pair by pair, every third pixel from the grip's corner.
    std::vector<GripLine> Lines() const;
    // Edges included: the grip sizes the window (bottom-right).
    bool Hit(cl::TPoint p) const noexcept;
};

// panelClient: the panel's client rectangle; gripperRect: the skin's grip
// picture, empty without a skin or when the skin has none (the grip is then
// drawn as lines in a square of the client height).
StatusBarGrip PlaceStatusBarGrip(const cl::TRect& panelClient, const cl::TRect& gripperRect) noexcept;

} // namespace skinmodel
