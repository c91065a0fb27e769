/*
 * Moves the new picture into place, in two ways. The map effects fill a w by h table, row by row,
 * with an opacity and a coordinate pair per cell; the whole-frame effects paint straight into
 * work, which still holds the earlier picture when they start. At p 0 they all return without
 * touching their output.
 */
#include "skin/core/transitions/MotionEffects.h"

#include "classlib/text/Numbers.h"
#include "skin/core/effects/StackBlur.h"
#include "skin/core/transitions/TseAnimationRec.h"

namespace skincore {
namespace {

using cl::MulDiv;

// The distance is a percentage of the side the picture travels along: 25 % of a 200 pixel wide
// bitmap is 50.
int TravelDistance(const TseBitmap& work, const TseAnimationRec& animation, int p) {
    const bool vertical = animation.Rotation() == krRotate90 || animation.Rotation() == krRotate270;
    return MulDiv(vertical ? work.Height() : work.Width(), p, 100);
}

// Where the to-image's top-left lies after travelling a pixels in.
cl::TPoint SlidePosition(const TseBitmap& work, TseRotation rotation, int a) {
    // The picture enters from the left by default, from the bottom at 90, from the right at 180
    // and from the top at 270. With width 200 and a = 50 the default gives x = -150, so its last
    // 50 columns show.
    switch (rotation) {
    case krRotate90:
        return {0, work.Height() - a};
    case krRotate180:
        return {work.Width() - a, 0};
    case krRotate270:
        return {0, a - work.Height()};
    case krNone:
        break;
    }
    return {a - work.Width(), 0};
}

void DrawSlidIn(TseBitmap& work, TseBitmap& toImage, TseRotation rotation, int a) {
    const cl::TPoint at = SlidePosition(work, rotation, a);
    toImage.SetAlphaBlend(true);
    toImage.Draw(work, at.X, at.Y);
}

} // namespace

void InterlaceEffect(TseSlideCell* map, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    // Even and odd rows are displaced in opposite directions, and the shift reaches 0 at p 100.
    // Before that the x values can lie outside 0..w-1; they are not clamped here.
    const int shift = MulDiv(100 - p, w, 100);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            map[i + j * w] = {255, static_cast<std::int16_t>(j % 2 == 0 ? i + shift : i - shift),
                              static_cast<std::int16_t>(j)};
}

void CornerEffect(TseSlideCell* map, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    // With w 101, h 51 and p 50, a is 50 and b is 25: cell (0, 0) gets (50, 25) and cell (50, 25)
    // gets (100, 50), the far corner.
    const int a = MulDiv(w - 1, p, 100);
    const int b = MulDiv(h - 1, p, 100);
    for (int j = 0; j <= b && j < h; ++j)
        for (int i = 0; i <= a && i < w; ++i)
            map[i + j * w] = {255, static_cast<std::int16_t>(w - 1 - a + i), static_cast<std::int16_t>(h - 1 - b + j)};
}

void SlideEffect(TseBitmap& work, TseBitmap& toImage, const TseAnimationRec& animation, std::uint8_t p) {
    if (p == 0) return;
    DrawSlidIn(work, toImage, animation.Rotation(), TravelDistance(work, animation, p));
}

void PushEffect(TseBitmap& work, TseBitmap& toImage, const TseAnimationRec& animation, std::uint8_t p) {
    if (p == 0) return;
    const int a = TravelDistance(work, animation, p);
    // Indexed by the rotation's numeric value, so the entries must stay in the order none, 90,
    // 180, 270 and agree with SlidePosition. The old picture moves by the same a as the new one,
    // which keeps their edges touching.
    const cl::TPoint moves[] = {{a, 0}, {0, -a}, {-a, 0}, {0, a}};
    const cl::TPoint move = moves[static_cast<int>(animation.Rotation())];
    work.SetAlphaBlend(false);
    work.SetTransparent(false);
    // The old picture has to be shifted before the new one is drawn, because both share work.
    work.Draw(work, move.X, move.Y);
    DrawSlidIn(work, toImage, animation.Rotation(), a);
}

void BlurEffect(TseBitmap& work, TseBitmap& toImage, const TseAnimationRec&, std::uint8_t p) {
    if (p == 0) return;
    work.Assign(&toImage);
    // The integer division lowers the blur in steps: 9 at p 1, 7 at p 25, and 0 from p 91 on.
    StackBlurBitmap(work, (100 - p) / 10);
}

} // namespace skincore
