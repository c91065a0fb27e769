// Alpha blending between two 32-bit DIB sections selected into device
// contexts: the hint fade, the drag image and the selection rectangle use it.
// Every byte of a pixel (B, G, R, A alike) follows the same 16-bit arithmetic.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <windows.h>

#include <cstdint>

namespace tv {

enum class TVTBlendMode : std::uint8_t {
    bmConstantAlpha, // one alpha for every pixel
    bmPerPixelAlpha, // the source pixel's alpha byte
    bmMasterAlpha, // the source alpha scaled by the constant alpha
    bmConstantAlphaAndColor, // a colour washed over the destination
};
using enum TVTBlendMode;

// Blends the pixels of R in Source onto Destination at Target. ConstantAlpha
// is 0..255 (0 keeps the destination, 255 takes the source); Bias -128..127
// brightens or darkens the result. In bmConstantAlphaAndColor only
// Destination is used, at R itself, and Bias is the colour (0x00BBGGRR).
// Raises an assertion failure when a DC holds no 32-bit DIB section.
void AlphaBlendRect(HDC source, HDC destination, const cl::TRect& r, cl::TPoint target, TVTBlendMode mode,
                    int constantAlpha, int bias);

// The bits, width and height of the DIB section selected into a DC.
struct TDcBitmapBits {
    std::uint8_t* Bits = nullptr;
    int Width = 0;
    int Height = 0; // negative for a top-down DIB
};
TDcBitmapBits GetDcBitmapBits(HDC dc);
// The first byte of a row of a 32-bit DIB, bottom-up or top-down.
std::uint8_t* ScanlineAddress(std::uint8_t* bits, int width, int height, int row);

} // namespace tv
