/*
 * Adds one key to the scroll box element, the index of its optional background picture.
 */
#include "skin/core/listelements/TbsDataSkinScrollBoxControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinScrollBoxControl>> TbsDataSkinScrollBoxControl::Keys() {
    using C = TbsDataSkinScrollBoxControl;
    using K = SkinValueKind;
    // The value is -1 rather than 0, because 0 could be a real index.
    static const SkinKey<C> keys[] = {
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1},
    };
    return keys;
}

} // namespace skincore
