#include "skin/core/effects/TbsEffectBmp.h"

#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"

#include <windows.h>

#include <cstdlib>

namespace skincore {

namespace {
BITMAPINFO InfoOf(const TbsEffectBmp& bitmap) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bitmap.Width();
    info.bmiHeader.biHeight = -bitmap.Height(); // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}
} // namespace

std::unique_ptr<TbsEffectBmp> TbsEffectBmp::CreateFromhWnd(NativeBitmap bitmap) {
    BITMAP description{};
    if (!bitmap || !::GetObjectW(bitmap, sizeof(description), &description))
        return std::make_unique<TbsEffectBmp>(0, 0);
    auto result = std::make_unique<TbsEffectBmp>(description.bmWidth, std::abs(description.bmHeight));
    if (!result->bits_) return result;
    // The bitmap may be selected into a DC of its owner; get-DIB-bits reads it
    // as it is, where selecting it elsewhere would fail or steal it.
    BITMAPINFO info = InfoOf(*result);
    const cl::ClientDC screen;
    ::GetDIBits(screen.Handle(), bitmap, 0, static_cast<UINT>(result->height_), result->Bits(), &info, DIB_RGB_COLORS);
    return result;
}

void TbsEffectBmp::Draw(NativeDC dc, int x, int y) const {
    if (!bits_) return;
    const BITMAPINFO info = InfoOf(*this);
    ::SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width_), static_cast<DWORD>(height_), 0, 0, 0,
                        static_cast<UINT>(height_), bits_, &info, DIB_RGB_COLORS);
}

void TbsEffectBmp::Stretch(NativeDC dc, int x, int y, int cx, int cy) const {
    if (!bits_) return;
    const BITMAPINFO info = InfoOf(*this);
    ::StretchDIBits(dc, x, y, cx, cy, 0, 0, width_, height_, bits_, &info, DIB_RGB_COLORS, SRCCOPY);
}

void TbsEffectBmp::DrawRect(NativeDC dc, int hx, int hy, int x, int y, int cx, int cy) const {
    if (!bits_) return;
    // Through a memory DC: block transfers address the rows top to bottom
    // whatever the DIB's row order, so the part comes out upright.
    const cl::UniqueMemoryDC memory(::CreateCompatibleDC(dc));
    if (!memory) return;
    const cl::ObjectSelection selection(memory.Get(), Handle());
    ::BitBlt(dc, hx, hy, cx, cy, memory.Get(), x, y, SRCCOPY);
}

} // namespace skincore
