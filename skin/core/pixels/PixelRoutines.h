// The one table through which every skin bitmap does its pixel work: the blend
// rule, runs and rectangle fills, alpha setters, drawing onto device contexts
// and into 32-bit DIB memory, and copies between skin bitmaps, unscaled and
// scaled. Filled once on first use and never changed; read-only afterwards.
// Counts are positive; an inclusive rectangle is left, top, last column, last
// row. The device-context slots are null where there are no device contexts.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/bitmaps/NativeHandles.h"
#include "skin/core/pixels/WideRect.h"

#include <cstdint>

namespace skincore {

class TbsBitmap;

struct TbsInclusiveRect {
    int Left = 0;
    int Top = 0;
    int Right = 0; // last column
    int Bottom = 0; // last row
};

struct TbsPixelRoutines {
    // Front over back by the front's alpha: 0 keeps back, 255 takes front,
    // else every byte (alpha too) is (F * A + B * (256 - A)) >> 8.
    TbsColor (*BlendPixel)(TbsColor front, TbsColor back) noexcept;
    void (*BlendLine)(const TbsColor* source, TbsColor* target, int count) noexcept;
    // Pixels of the key colour are skipped, the others copied with alpha 255.
    void (*TransparentLine)(const TbsColor* source, TbsColor* target, int count) noexcept;
    // Overlapping runs allowed.
    void (*MoveLongword)(const TbsColor* source, TbsColor* target, int count) noexcept;
    void (*FillLongword)(TbsColor* target, int count, TbsColor value) noexcept;
    void (*FillRectLongword)(TbsColor* pixels, int width, int height, TbsColor value,
                             const TbsInclusiveRect& rect) noexcept;
    void (*SetAlphaLine)(TbsColor* target, int count, std::uint8_t alpha) noexcept;
    void (*SetAlphaRect)(TbsColor* pixels, int width, int height, std::uint8_t alpha,
                         const TbsInclusiveRect& rect) noexcept;
    // Alpha 0 where a pixel's low 24 bits equal color's.
    void (*ClearKeyAlpha)(TbsColor* target, int count, TbsColor color) noexcept;

    // Onto a device context: source of the bitmap stretched onto target. A
    // target past what the platform's transfers take is drawn pixel to pixel,
    // only where the DC can show it.
    void (*StretchToDC)(NativeDC dc, const WideRect& target, TbsBitmap& bitmap, const cl::TRect& source);
    void (*AlphaToDC)(NativeDC dc, const WideRect& target, TbsBitmap& bitmap, const cl::TRect& source);
    void (*TransparentToDC)(NativeDC dc, const WideRect& target, TbsBitmap& bitmap, const cl::TRect& source);
    // The pixels of the DIB section selected into dc, or nullptr (and zeros).
    TbsColor* (*GetDIBInfo)(NativeDC dc, int& width, int& height, int& bitsPerPixel);

    // Into bottom-up 32-bit DIB memory, clipped to clip and to the DIB.
    void (*StretchToDIB)(TbsColor* pixels, const WideRect& target, const WideRect& clip, const cl::TRect& source,
                         const TbsBitmap& bitmap, int dibHeight, int dibWidth);
    void (*AlphaToDIB)(TbsColor* pixels, const WideRect& target, const WideRect& clip, const cl::TRect& source,
                       const TbsBitmap& bitmap, int dibHeight, int dibWidth);
    void (*TransparentToDIB)(TbsColor* pixels, const WideRect& target, const WideRect& clip, const cl::TRect& source,
                             const TbsBitmap& bitmap, int dibHeight, int dibWidth);

    // Unscaled, the target rectangle inside the target and the source from
    // (sourceLeft, sourceTop) inside the source; EAssertionFailed otherwise.
    void (*BitmapCopyRect)(TbsBitmap& target, const cl::TRect& targetRect, const TbsBitmap& source, int sourceTop,
                           int sourceLeft);
    void (*BitmapBlendRect)(TbsBitmap& target, const cl::TRect& targetRect, const TbsBitmap& source, int sourceTop,
                            int sourceLeft);
    void (*BitmapTransparentRect)(TbsBitmap& target, const cl::TRect& targetRect, const TbsBitmap& source,
                                  int sourceTop, int sourceLeft);
    // Scaled by the nearest pixel, clipped to clip and to the target.
    void (*StretchCopy)(TbsBitmap& target, const WideRect& targetRect, const WideRect& clip,
                        const cl::TRect& sourceRect, const TbsBitmap& source);
    void (*StretchBlend)(TbsBitmap& target, const WideRect& targetRect, const WideRect& clip,
                         const cl::TRect& sourceRect, const TbsBitmap& source);
    void (*StretchTransparent)(TbsBitmap& target, const WideRect& targetRect, const WideRect& clip,
                               const cl::TRect& sourceRect, const TbsBitmap& source);

    // The platform's TransparentBlt, or null.
    void* TransparentBltProc;
};

const TbsPixelRoutines& PixelRoutines();

// Whether the platform's AlphaBlend and TransparentBlt were bound at start.
bool AlphaBlendAvailable();
// The processor reports MMX (read through the identification instruction).
bool HasMMX();

} // namespace skincore
