// How many pixels of a capture have one colour, inside a rectangle or in all
// of it: how the skinned controls' window tests find ink and pictures.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "tests/support/gui/ScreenCapture.h"

#include <cstdint>

namespace skintest {

inline int CountIn(const testing_support::ScreenCapture& shot, const cl::TRect& r, std::uint32_t color) {
    int count = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (shot.Pixel(x, y) == color) ++count;
    return count;
}

inline int CountOf(const testing_support::ScreenCapture& shot, std::uint32_t color) {
    return CountIn(shot, cl::Rect(0, 0, shot.Width(), shot.Height()), color);
}

} // namespace skintest
