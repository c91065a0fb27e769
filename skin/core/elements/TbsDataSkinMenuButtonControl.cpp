/*
 * Adds one rectangle to the keys inherited from the button; a section without trackbuttonrect sets
 * TrackButtonRect to cl::TRect{}.
 */
#include "skin/core/elements/TbsDataSkinMenuButtonControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinMenuButtonControl>> TbsDataSkinMenuButtonControl::Keys() {
    using C = TbsDataSkinMenuButtonControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"trackbuttonrect", K::Rectangle, &C::TrackButtonRect, cl::TRect{}},
    };
    return keys;
}

} // namespace skincore
