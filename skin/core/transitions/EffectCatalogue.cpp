/*
 * Fills the transition registry with pairs of a name and a drawing function. The functions come in
 * three forms: those that write a byte mask, those that write a map of TseSlideCell, and those
 * that paint the whole frame from two bitmaps. RegisterCatalogue draws nothing itself; it only
 * hands the addresses to RegisterEffect, one call per name, and the sequence of the calls is part
 * of its result.
 */
#include "skin/core/transitions/EffectCatalogue.h"

#include "skin/core/transitions/MotionEffects.h"
#include "skin/core/transitions/PatternEffects.h"
#include "skin/core/transitions/ShapeEffects.h"
#include "skin/core/transitions/TseProcList.h"

namespace skincore {

// Add a new effect at the end: an entry inserted or moved further up shifts the position of all
// the entries after it.
void RegisterCatalogue() {
    using enum TseShading;
    // Smooth, Slide and Fade are TseShading values used as template arguments. ShapeEffects.cpp
    // instantiates its shapes for these three, so a shape named here also needs its line in the
    // list there or the link fails.
    RegisterEffect(u"SmoothDiagonal", &DiagonalEffect<Smooth>);
    RegisterEffect(u"SmoothDiagonalIn", &DiagonalInEffect<Smooth>);
    RegisterEffect(u"SmoothDiagonalOut", &DiagonalOutEffect<Smooth>);
    RegisterEffect(u"SmoothDown", &DownEffect<Smooth>);
    RegisterEffect(u"SmoothIn", &InEffect<Smooth>);
    RegisterEffect(u"SmoothOut", &OutEffect<Smooth>);
    RegisterEffect(u"SmoothCrossOut", &CrossOutEffect<Smooth>);
    RegisterEffect(u"SmoothCrossIn", &CrossInEffect<Smooth>);
    RegisterEffect(u"SmoothRectIn", &RectInEffect<Smooth>);
    RegisterEffect(u"SmoothRectOut", &RectOutEffect<Smooth>);
    // The pairs do not mirror the block above: there RectIn comes before RectOut, here it comes
    // after. Sorting them would change the sequence.
    RegisterEffect(u"SlideDiagonal", &DiagonalEffect<Slide>);
    RegisterEffect(u"FadeDiagonal", &DiagonalEffect<Fade>);
    RegisterEffect(u"SlideDiagonalIn", &DiagonalInEffect<Slide>);
    RegisterEffect(u"FadeDiagonalIn", &DiagonalInEffect<Fade>);
    RegisterEffect(u"SlideDiagonalOut", &DiagonalOutEffect<Slide>);
    RegisterEffect(u"FadeDiagonalOut", &DiagonalOutEffect<Fade>);
    RegisterEffect(u"SlideDown", &DownEffect<Slide>);
    RegisterEffect(u"FadeDown", &DownEffect<Fade>);
    RegisterEffect(u"SlideIn", &InEffect<Slide>);
    RegisterEffect(u"FadeIn", &InEffect<Fade>);
    RegisterEffect(u"SlideOut", &OutEffect<Slide>);
    RegisterEffect(u"FadeOut", &OutEffect<Fade>);
    RegisterEffect(u"SlideCrossOut", &CrossOutEffect<Slide>);
    RegisterEffect(u"FadeCrossOut", &CrossOutEffect<Fade>);
    RegisterEffect(u"SlideCrossIn", &CrossInEffect<Slide>);
    RegisterEffect(u"FadeCrossIn", &CrossInEffect<Fade>);
    RegisterEffect(u"SlideRectOut", &RectOutEffect<Slide>);
    RegisterEffect(u"FadeRectOut", &RectOutEffect<Fade>);
    RegisterEffect(u"SlideRectIn", &RectInEffect<Slide>);
    RegisterEffect(u"FadeRectIn", &RectInEffect<Fade>);
    // These four are plain functions without a shading. Two of the names contain a space, which is
    // part of the name.
    RegisterEffect(u"Fade", &FadeEffect);
    RegisterEffect(u"Pixel", &PixelEffect);
    RegisterEffect(u"Pixel fade", &PixelFadeEffect);
    RegisterEffect(u"Pixel line", &PixelLineEffect);
    RegisterEffect(u"CircleSlideOut", &CircleOutEffect<Slide>);
    RegisterEffect(u"CircleFadeOut", &CircleOutEffect<Fade>);
    RegisterEffect(u"CircleSmoothOut", &CircleOutEffect<Smooth>);
    RegisterEffect(u"CircleSlideIn", &CircleInEffect<Slide>);
    RegisterEffect(u"CircleFadeIn", &CircleInEffect<Fade>);
    RegisterEffect(u"CircleSmoothIn", &CircleInEffect<Smooth>);
    RegisterEffect(u"CircleSlide", &CircleCornerEffect<Slide>);
    RegisterEffect(u"CircleFade", &CircleCornerEffect<Fade>);
    RegisterEffect(u"CircleSmooth", &CircleCornerEffect<Smooth>);
    RegisterEffect(u"DiamondSlideIn", &DiamondInEffect<Slide>);
    RegisterEffect(u"DiamondFadeIn", &DiamondInEffect<Fade>);
    RegisterEffect(u"DiamondSmoothIn", &DiamondInEffect<Smooth>);
    RegisterEffect(u"DiamondSlideOut", &DiamondOutEffect<Slide>);
    RegisterEffect(u"DiamondFadeOut", &DiamondOutEffect<Fade>);
    RegisterEffect(u"DiamondSmoothOut", &DiamondOutEffect<Smooth>);
    RegisterEffect(u"RotateSlide", &RotateEffect<Slide>);
    RegisterEffect(u"RotateFade", &RotateEffect<Fade>);
    RegisterEffect(u"RotateSmooth", &RotateEffect<Smooth>);
    RegisterEffect(u"Stream", &StreamEffect);
    RegisterEffect(u"Plasma", &PlasmaEffect);
    // Interlace and Corner pass slide-map functions; the last three pass whole-frame functions.
    RegisterEffect(u"Interlace", &InterlaceEffect);
    RegisterEffect(u"Corner", &CornerEffect);
    RegisterEffect(u"Slide", &SlideEffect);
    RegisterEffect(u"Push", &PushEffect);
    RegisterEffect(u"Blur", &BlurEffect);
}

} // namespace skincore
