// The composition of a skin element at a new size on pixel views: nine pieces
// (corners copied, sides and client tiled or stretched), the no-right variant,
// the all-stretched variant and the three-part strips. The skin bitmap routines
// size their targets and call these; the target view must already have the
// size the routine's comment names.
#pragma once

#include "skin/core/compose/SkinPixels.h"
#include "skin/core/compose/TbsNinePieceCut.h"

namespace skincore {

// Element skinRect of picture, cut as `cut` says, into target (AW x AH) whose
// division is `fresh`; the client piece only when drawClient. Nothing is drawn
// when RBPoint.X = LTPoint.X, RBPoint.Y = LTPoint.Y or the picture is empty.
void ComposeSkinImage(const SkinPixels& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                      const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, bool drawClient = true);
// The same without the right-hand pieces: top, bottom and client run to the
// right edge (RightStretch is not read).
void ComposeSkinImageNoRight(const SkinPixels& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                             const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, bool drawClient = true);
// Everything stretched, the client rectangle's corners as division points;
// the target keeps its size.
void ComposeStretchImage(const SkinPixels& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                         const cl::TRect& clRect, bool drawClient);

// Strips: target aw x element height (vertical: element width x ah), ends of
// width lo and ro (heights to and bo), middle stretched or tiled.
enum class StripPart { Whole, LeftAndMiddle, MiddleOnly };
void ComposeHStrip(const SkinPixels& target, const ConstSkinPixels& picture, const cl::TRect& skinRect, int lo, int ro,
                   bool stretch, StripPart part);
void ComposeVStrip(const SkinPixels& target, const ConstSkinPixels& picture, const cl::TRect& skinRect, int to, int bo,
                   bool stretch);

} // namespace skincore
