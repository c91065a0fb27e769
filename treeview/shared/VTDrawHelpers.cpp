/*
 * Turns toolkit colours into the values an image list takes, and paints a bitmap onto a canvas
 * from plain pixel memory. The stretch goes through three stages: a 32-bit copy, one contiguous
 * buffer of its rows, and a single call that scales that buffer into the target rectangle. The two
 * functions share no state.
 */
#include "treeview/shared/VTDrawHelpers.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/WinColor.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tv {

COLORREF ColorToImageListColor(cl::TColor color) {
    if (color == cl::clNone) return CLR_NONE;
    if (color == cl::clDefault) return CLR_DEFAULT;
    return cl::ToCOLORREF(color);
}

void StretchBitmapToCanvas(cl::TCanvas& canvas, const cl::TRect& r, cl::TBitmap& bitmap) {
    if (bitmap.Empty()) return;
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    // Any depth becomes 32-bit rows, handed to the device from the top.
    cl::TBitmap copy(width, height, cl::pf32bit);
    copy.Canvas().Draw(0, 0, bitmap);
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(copy.ScanLine(y));
        std::copy(row, row + width, bits.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // The minus sign declares the rows as running top-down, the order the loop filled bits in; a
    // positive height would turn the picture upside down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::StretchDIBits(canvas.Handle(), r.Left, r.Top, r.Width(), r.Height(), 0, 0, width, height, bits.data(), &info,
                    DIB_RGB_COLORS, SRCCOPY);
}

} // namespace tv
