// The finishing touches of a skinned scroll bar's thumb, shared by the
// overlay bars and the combo box's drop-down list: the element's grip glyph
// centred on the thumb picture, and the thumb's and the glyph's key colours
// left out so that the track shows through where the skin asks for it.
#pragma once

#include "skin/core/compose/SkinComposition.h"

namespace skincore {
class TbsBitmap;
class TbsDataSkinScrollBarControl;
} // namespace skincore

namespace skinadapter {

// thumb holds the thumb picture composed at the thumb's size. The glyph is
// the element's pressed glyph while pressed, its hot glyph while hot (each
// only when the skin has one), else its normal glyph; the caller asks for the
// pointer being over the control. With ThumbTransparent the thumb's key
// colour is marked, so that drawing thumb then leaves those pixels alone.
void FinishScrollThumb(skincore::TbsBitmap& thumb, const skincore::TbsDataSkinScrollBarControl& e,
                       const skincore::ConstSkinPixels& picture, bool pressed, bool hot);

} // namespace skinadapter
