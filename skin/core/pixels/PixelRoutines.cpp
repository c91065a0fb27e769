/*
 * Assembles the table of pixel routines and adapts the line kernels and the stretcher to whole
 * bitmaps and DIB memory. Unscaled copies check their rectangles and run one kernel per row, while
 * scaled ones pass a target description, an operation and a rounding rule to StretchInto. The
 * table is built on the first call of PixelRoutines(), with the platform's slots bound last, and
 * is then shared as const.
 */
#include "skin/core/pixels/PixelRoutines.h"

#include "classlib/core/Exception.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/pixels/PixelLines.h"
#include "skin/core/pixels/PlatformPixelRoutines.h"
#include "skin/core/pixels/Stretching.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace skincore {

namespace {

PixelTarget TargetOf(TbsBitmap& bitmap) {
    return {bitmap.Bits(), bitmap.Width(), bitmap.Height(), false};
}

// The final true sets DIB memory, whose rows run bottom-up, apart from the skin bitmaps described
// by TargetOf.
PixelTarget DibTarget(TbsColor* pixels, int dibWidth, int dibHeight) {
    return {pixels, dibWidth, dibHeight, true};
}

// Shared body of the three unscaled copies; the line function decides how source and target pixels
// combine. The source position is passed top first, then left, and since both are int a swapped
// pair would still compile.
void RectInto(TbsBitmap& target, const cl::TRect& targetRect, const TbsBitmap& source, int sourceTop, int sourceLeft,
              void (*line)(const TbsColor*, TbsColor*, int) noexcept) {
    // Checked before the empty rectangle is let through, so a bitmap without pixels fails even
    // when there is nothing to copy.
    cl::Assert(!target.Empty() && !source.Empty(), u"Both bitmaps must hold pixels");
    if (targetRect.IsEmpty()) return;
    // Right and Bottom are exclusive and may equal the target's size. A target from column 6 to 10
    // read from source column 3 needs a source at least 3 + 4 = 7 pixels wide.
    cl::Assert(targetRect.Left >= 0 && targetRect.Top >= 0 && targetRect.Right <= target.Width() &&
                   targetRect.Bottom <= target.Height() && sourceLeft >= 0 && sourceTop >= 0 &&
                   sourceLeft + targetRect.Width() <= source.Width() &&
                   sourceTop + targetRect.Height() <= source.Height(),
               u"Rectangle outside the bitmap");
    TbsColor* bits = target.Bits();
    source.Bits();
    for (int y = 0; y < targetRect.Height(); ++y)
        line(source.PixelPtr(sourceLeft, sourceTop + y),
             bits + static_cast<std::ptrdiff_t>(targetRect.Top + y) * target.Width() + targetRect.Left,
             targetRect.Width());
}

void BitmapCopyRect(TbsBitmap& target, const cl::TRect& r, const TbsBitmap& source, int top, int left) {
    RectInto(target, r, source, top, left, pixel_lines::MoveLongword);
}
void BitmapBlendRect(TbsBitmap& target, const cl::TRect& r, const TbsBitmap& source, int top, int left) {
    // Takes the blend line from the table so that the choice between vector and scalar made at
    // start applies here too.
    RectInto(target, r, source, top, left, PixelRoutines().BlendLine);
}
void BitmapTransparentRect(TbsBitmap& target, const cl::TRect& r, const TbsBitmap& source, int top, int left) {
    RectInto(target, r, source, top, left, pixel_lines::TransparentLine);
}

// Scaled copies between bitmaps; the equal-size case is the unscaled slot.
template <StretchOp op>
void StretchBitmap(TbsBitmap& target, const WideRect& targetRect, const WideRect& clip, const cl::TRect& sourceRect,
                   const TbsBitmap& source) {
    // Unlike the unscaled copies, an empty bitmap is quietly ignored here.
    if (target.Empty() || source.Empty()) return;
    // Bitmap targets map source positions with Truncate and DIB targets with Round, so the two may
    // pick different source pixels for the same stretch.
    StretchInto(TargetOf(target), targetRect, clip, sourceRect, source, op, StretchMapping::Truncate);
}

template <StretchOp op>
void StretchDib(TbsColor* pixels, const WideRect& target, const WideRect& clip, const cl::TRect& source,
                const TbsBitmap& bitmap, int dibHeight, int dibWidth) {
    if (!bitmap.Empty()) bitmap.Bits();
    // The slot passes height before width, while DibTarget takes width first.
    StretchInto(DibTarget(pixels, dibWidth, dibHeight), target, clip, source, bitmap, op, StretchMapping::Round);
}

TbsPixelRoutines MakeRoutines() {
    // Value initialization sets the pointers to null, so a slot that nobody fills can be tested
    // for null.
    TbsPixelRoutines r{};
    r.BlendPixel = pixel_lines::BlendPixel;
    // The vector blend gives the same bytes; it is only faster.
    r.BlendLine = pixel_lines::VectorBlendAvailable() ? pixel_lines::BlendLineVector : pixel_lines::BlendLine;
    r.TransparentLine = pixel_lines::TransparentLine;
    r.MoveLongword = pixel_lines::MoveLongword;
    r.FillLongword = pixel_lines::FillLongword;
    r.FillRectLongword = pixel_lines::FillRectLongword;
    r.SetAlphaLine = pixel_lines::SetAlphaLine;
    r.SetAlphaRect = pixel_lines::SetAlphaRect;
    r.ClearKeyAlpha = pixel_lines::ClearKeyAlpha;
    r.StretchToDIB = StretchDib<StretchOp::Copy>;
    r.AlphaToDIB = StretchDib<StretchOp::Blend>;
    r.TransparentToDIB = StretchDib<StretchOp::Transparent>;
    r.BitmapCopyRect = BitmapCopyRect;
    r.BitmapBlendRect = BitmapBlendRect;
    r.BitmapTransparentRect = BitmapTransparentRect;
    r.StretchCopy = StretchBitmap<StretchOp::Copy>;
    r.StretchBlend = StretchBitmap<StretchOp::Blend>;
    r.StretchTransparent = StretchBitmap<StretchOp::Transparent>;
    // Runs last, so what the platform binds is not overwritten by the assignments above.
    BindPlatformPixelRoutines(r);
    return r;
}

} // namespace

const TbsPixelRoutines& PixelRoutines() {
    // C++ initializes a local static once, even with several threads calling. MakeRoutines and the
    // platform binding must not call PixelRoutines() themselves, as re-entering this
    // initialization is undefined.
    static const TbsPixelRoutines routines = MakeRoutines();
    return routines;
}

// Reports a processor feature; the blend line is chosen by VectorBlendAvailable, not by this
// result.
bool HasMMX() {
#if defined(__i386__) || defined(__x86_64__)
    // __get_cpuid checks first that the identification instruction exists.
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
    // Bits 8 to 11 of EAX hold the base processor family and bit 23 of EDX the MMX flag. An EAX of
    // 0x600 gives family 6, which passes the first test.
    return ((eax >> 8) & 0xF) >= 5 && (edx & (1u << 23)) != 0;
#else
    return false;
#endif
}

} // namespace skincore
