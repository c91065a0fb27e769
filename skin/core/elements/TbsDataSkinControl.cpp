/*
 * Lists the keys that skin control elements have in common: two picture indexes, -1 when missing,
 * and SkinRect. The keys of derived classes follow them.
 */
#include "skin/core/elements/TbsDataSkinControl.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinControl>> TbsDataSkinControl::Keys() {
    using C = TbsDataSkinControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"pictureindex", K::PictureIndex, &C::PictureIndex, -1},
        {u"maskpictureindex", K::PictureIndex, &C::MaskPictureIndex, -1},
        {u"skinrect", K::Rectangle, &C::SkinRect, cl::TRect{}},
    };
    return keys;
}

} // namespace skincore
