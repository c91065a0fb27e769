// Reading a pixel of a memory bitmap as 0xRRGGBB, for the menu drawing tests.
#pragma once

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"

#include <windows.h>

#include <cstdint>

namespace menu_test {

inline std::uint32_t RgbOf(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

inline std::uint32_t RgbAt(cl::TBitmap& bitmap, int x, int y) {
    return RgbOf(::GetPixel(bitmap.Canvas().Handle(), x, y));
}

// How many pixels of the area have the colour.
inline int CountColour(cl::TBitmap& bitmap, const cl::TRect& area, std::uint32_t rgb) {
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) count += RgbAt(bitmap, x, y) == rgb ? 1 : 0;
    return count;
}

} // namespace menu_test
