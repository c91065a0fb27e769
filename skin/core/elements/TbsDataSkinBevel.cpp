/*
 * Binds the two bevel colours to their INI keys; a colour whose key is missing from the section
 * becomes 0.
 */
#include "skin/core/elements/TbsDataSkinBevel.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinBevel>> TbsDataSkinBevel::Keys() {
    using C = TbsDataSkinBevel;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"lightcolor", K::Colour, &C::LightColor, 0},
        {u"darkcolor", K::Colour, &C::DarkColor, 0},
    };
    return keys;
}

} // namespace skincore
