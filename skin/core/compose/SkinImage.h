// The composition routines the skinned controls and forms call: a skin element
// cut from a skin picture and drawn at a new size into a skin bitmap the caller
// owns (the routine sizes it), the border and mask bands, and the element's
// window region at a new size as rectangles.
#pragma once

#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinBands.h"
#include "skin/core/compose/SkinComposition.h"

namespace skincore {

// Views of a skin bitmap's pixels (after the platform's pending drawing).
SkinPixels ViewOf(TbsBitmap& bitmap);
ConstSkinPixels ViewOf(const TbsBitmap& bitmap);

// Nine-piece composition into target sized aw x ah. CreateSkinImage2 is the
// name the popup menus and hints call; the result is the same.
void CreateSkinImage(const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, TbsBitmap& target,
                     const ConstSkinPixels& picture, const cl::TRect& skinRect, int aw, int ah, bool drawClient = true);
void CreateSkinImage2(const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, TbsBitmap& target,
                      const ConstSkinPixels& picture, const cl::TRect& skinRect, int aw, int ah,
                      bool drawClient = true);
// Without the right-hand pieces (list-view header sections).
void CreateSkinImageNoRight(const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, TbsBitmap& target,
                            const ConstSkinPixels& picture, const cl::TRect& skinRect, int aw, int ah,
                            bool drawClient = true);
// All stretched into target at the size the caller gave it.
void CreateStretchImage(TbsBitmap& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                        const cl::TRect& clRect, bool drawClient);

// Three-part strips: aw x element height (vertical: element width x ah).
void CreateHSkinImage(int lo, int ro, TbsBitmap& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                      int aw, int ah, bool stretch);
void CreateHSkinImageLeft(int lo, int ro, TbsBitmap& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                          int aw, int ah, bool stretch);
void CreateHSkinImageMiddle(int lo, int ro, TbsBitmap& target, const ConstSkinPixels& picture,
                            const cl::TRect& skinRect, int aw, int ah, bool stretch);
void CreateVSkinImage(int to, int bo, TbsBitmap& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                      int aw, int ah, bool stretch);

// The four border bands of the element at aw x ah, each into its bitmap; a
// band of empty size leaves its bitmap as it was.
void CreateSkinBorderImages(const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, TbsBitmap& leftImage,
                            TbsBitmap& topImage, TbsBitmap& rightImage, TbsBitmap& bottomImage,
                            const ConstSkinPixels& picture, const cl::TRect& skinRect, int aw, int ah);
// The four bands of the element's mask (the element's size), tiled.
void CreateSkinMaskImages(const TbsSkinDivision& stored, const TbsSkinDivision& fresh, const ConstSkinPixels& mask,
                          TbsBitmap& topImage, TbsBitmap& leftImage, TbsBitmap& rightImage, TbsBitmap& bottomImage,
                          int aw, int ah);

} // namespace skincore
