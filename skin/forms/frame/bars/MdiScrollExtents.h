// The skinned MDI frame's scroll bars: which of them the children's extent
// needs in the client area, and the range each one covers. Coordinates are
// the client area's (origin 0, 0).
#pragma once

#include "classlib/geometry/Geometry.h"

#include <vector>

namespace skinframe {

struct MdiScrollRange {
    bool Visible = false;
    int Max = 0; // the range runs from 0 to Max
    int Page = 0;
    int Position = 0;

    bool operator==(const MdiScrollRange&) const = default;
};

struct MdiScrollBars {
    MdiScrollRange Horizontal;
    MdiScrollRange Vertical;

    bool operator==(const MdiScrollBars&) const = default;
};

struct MdiScrollInput {
    cl::TSize Area;
    // The visible children, without the one being hidden or destroyed.
    std::vector<cl::TRect> Children;
    int HorizontalBarHeight = 17;
    int VerticalBarWidth = 17;
    // A maximized child or bars switched off hide both.
    bool Suppressed = false;
};

MdiScrollBars ComputeMdiScrollBars(const MdiScrollInput& input);

} // namespace skinframe
