/*
 * Adds two background colour keys to the memo element, whose other settings come from its base,
 * the edit control element.
 */
#include "skin/core/listelements/TbsDataSkinMemoControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinMemoControl>> TbsDataSkinMemoControl::Keys() {
    using C = TbsDataSkinMemoControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"bgcolor", K::Colour, &C::BGColor, 0},
        {u"activebgcolor", K::Colour, &C::ActiveBGColor, 0},
    };
    return keys;
}

} // namespace skincore
