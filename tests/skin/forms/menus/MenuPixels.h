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

} // namespace menu_test
