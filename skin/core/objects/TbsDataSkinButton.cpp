/*
 * Maps a form button's extra rectangles and alpha mask picture indexes to members through one
 * static table.
 */
#include "skin/core/objects/TbsDataSkinButton.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinButton>> TbsDataSkinButton::Keys() {
    using C = TbsDataSkinButton;
    using K = SkinValueKind;
    // Skins must use the key text exactly as written here, including disableskinrsect, which fills
    // DisableSkinRect. The mask indexes use -1 because 0 could be a real index.
    static const SkinKey<C> keys[] = {
        {u"downrect", K::Rectangle, &C::DownRect, cl::TRect{}},
        {u"disableskinrsect", K::Rectangle, &C::DisableSkinRect, cl::TRect{}},
        {u"alphamaskpictureindex", K::PictureIndex, &C::AlphaMaskPictureIndex, -1},
        {u"alphamaskactivepictureindex", K::PictureIndex, &C::AlphaMaskActivePictureIndex, -1},
        {u"alphamaskinactivepictureindex", K::PictureIndex, &C::AlphaMaskInActivePictureIndex, -1},
    };
    return keys;
}

} // namespace skincore
