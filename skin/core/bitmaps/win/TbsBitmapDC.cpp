// Drawing of a skin bitmap onto device contexts and canvases. A DC that belongs
// to another skin bitmap is drawn pixel to pixel; a DC holding a bottom-up
// 32-bit DIB is tiled straight into its memory; any other goes through GDI.
#include "skin/core/bitmaps/TbsBitmap.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/BitmapList.h"
#include "skin/core/bitmaps/Tiling.h"
#include "skin/core/pixels/PixelRoutines.h"
#include "skin/core/pixels/WideRect.h"

#include <windows.h>

#include <cstdint>

namespace skincore {

namespace {

cl::TRect WholeBitmapRect(const TbsBitmap& bitmap) {
    return cl::Rect(0, 0, bitmap.Width(), bitmap.Height());
}

// Logical coordinates of dc to its device pixels (the text mapping mode the
// skin draws in): through the window origin and then the viewport origin.
struct DeviceMapping {
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    WideRect clip; // the DC's clip box in device pixels

    explicit DeviceMapping(HDC dc) {
        POINT window{}, viewport{};
        ::GetWindowOrgEx(dc, &window);
        ::GetViewportOrgEx(dc, &viewport);
        dx = std::int64_t{viewport.x} - window.x;
        dy = std::int64_t{viewport.y} - window.y;
        clip = Map(LogicalClipBox(dc));
    }
    WideRect Map(const WideRect& r) const { return Offset(r, dx, dy); }
    WideRect Unmap(const WideRect& r) const { return Offset(r, -dx, -dy); }

    // Where dc can show anything, in its logical coordinates; empty when it
    // cannot tell.
    static WideRect LogicalClipBox(HDC dc) {
        RECT box{};
        if (::GetClipBox(dc, &box) == ERROR) return {};
        return cl::Rect(box.left, box.top, box.right, box.bottom);
    }
};

// The bottom-up 32-bit DIB selected into dc, if that is what it holds.
struct SelectedDib {
    TbsColor* pixels = nullptr;
    int width = 0;
    int height = 0;

    explicit SelectedDib(HDC dc) {
        int bits = 0;
        TbsColor* found = PixelRoutines().GetDIBInfo(dc, width, height, bits);
        if (found && bits == 32 && height > 0) pixels = found;
    }
};

} // namespace

void TbsBitmap::Draw(NativeDC dc, int x, int y) {
    DrawOnDC(dc, PlacedAt(x, y, WholeBitmapRect(*this)), WholeBitmapRect(*this));
}

void TbsBitmap::Draw(NativeDC dc, int x, int y, const cl::TRect& srcRect) {
    DrawOnDC(dc, PlacedAt(x, y, srcRect), srcRect);
}

void TbsBitmap::Draw(NativeDC dc, const cl::TRect& dstRect) {
    DrawOnDC(dc, dstRect, WholeBitmapRect(*this));
}

void TbsBitmap::Draw(NativeDC dc, const cl::TRect& dstRect, const cl::TRect& srcRect) {
    DrawOnDC(dc, dstRect, srcRect);
}

void TbsBitmap::DrawOnDC(NativeDC dc, const WideRect& dstRect, const cl::TRect& srcRect) {
    if (Empty() || !dc) return;
    if (TbsBitmap* target = FindBitmapByDC(dc)) {
        const DeviceMapping mapping(dc);
        const WideRect dst = mapping.Map(dstRect);
        DrawClipped(*target, dst, Intersect(dst, mapping.clip), srcRect);
        return;
    }
    const TbsPixelRoutines& routines = PixelRoutines();
    if (alphaBlend_)
        routines.AlphaToDC(dc, dstRect, *this, srcRect);
    else if (transparent_)
        routines.TransparentToDC(dc, dstRect, *this, srcRect);
    else
        routines.StretchToDC(dc, dstRect, *this, srcRect);
}

void TbsBitmap::Draw(cl::TCanvas& canvas, int x, int y) {
    Draw(canvas.Handle(), x, y);
}
void TbsBitmap::Draw(cl::TCanvas& canvas, int x, int y, const cl::TRect& srcRect) {
    Draw(canvas.Handle(), x, y, srcRect);
}
void TbsBitmap::Draw(cl::TCanvas& canvas, const cl::TRect& dstRect) {
    Draw(canvas.Handle(), dstRect);
}
void TbsBitmap::Draw(cl::TCanvas& canvas, const cl::TRect& dstRect, const cl::TRect& srcRect) {
    Draw(canvas.Handle(), dstRect, srcRect);
}

void TbsBitmap::Tile(NativeDC dc, const cl::TRect& dstRect, const cl::TRect& srcRect) {
    if (Empty() || !dc || srcRect.IsEmpty()) return;
    if (FindBitmapByDC(dc)) {
        TileClip(dc, dstRect, cl::TRect{}, srcRect);
        return;
    }
    const SelectedDib dib(dc);
    if (!dib.pixels) {
        TileClip(dc, dstRect, cl::TRect{}, srcRect);
        return;
    }
    ::GdiFlush();
    Bits();
    const DeviceMapping mapping(dc);
    const TbsPixelRoutines& routines = PixelRoutines();
    const auto toDib = alphaBlend_    ? routines.AlphaToDIB
                       : transparent_ ? routines.TransparentToDIB
                                      : routines.StretchToDIB;
    const WideRect visible = Intersect(mapping.clip, WideRect(0, 0, dib.width, dib.height));
    ForEachTile(dstRect, srcRect, cl::TRect{}, mapping.Unmap(visible), {width_, height_},
                [&](const cl::TRect& tile, const cl::TRect& source) {
                    const WideRect dst = mapping.Map(tile);
                    toDib(dib.pixels, dst, Intersect(dst, mapping.clip), source, *this, dib.height, dib.width);
                });
}

void TbsBitmap::Tile(cl::TCanvas& canvas, const cl::TRect& dstRect, const cl::TRect& srcRect) {
    Tile(canvas.Handle(), dstRect, srcRect);
}

void TbsBitmap::TileClip(NativeDC dc, const cl::TRect& dstRect, const cl::TRect& dstClip, const cl::TRect& srcRect) {
    if (Empty() || !dc) return;
    // What the DC can show: its clip box, and within it the skin bitmap
    // behind it.
    WideRect visible = DeviceMapping::LogicalClipBox(dc);
    if (TbsBitmap* target = FindBitmapByDC(dc)) {
        const DeviceMapping mapping(dc);
        visible = Intersect(visible, mapping.Unmap(WholeBitmapRect(*target)));
    }
    ForEachTile(dstRect, srcRect, dstClip, visible, {width_, height_},
                [&](const cl::TRect& tile, const cl::TRect& source) { Draw(dc, tile, source); });
}

void TbsBitmap::TileClip(cl::TCanvas& canvas, const cl::TRect& dstRect, const cl::TRect& dstClip,
                         const cl::TRect& srcRect) {
    TileClip(canvas.Handle(), dstRect, dstClip, srcRect);
}

} // namespace skincore
