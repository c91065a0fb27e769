/*
 * Binds the gripper's rectangle, transparency flag and transparent colour to INI keys. A section
 * without grippertransparentcolor sets 0, replacing the 16711935 of a new object.
 */
#include "skin/core/elements/TbsDataSkinSplitterControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinSplitterControl>> TbsDataSkinSplitterControl::Keys() {
    using C = TbsDataSkinSplitterControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"gripperrect", K::Rectangle, &C::GripperRect, cl::TRect{}},
        {u"grippertransparent", K::Boolean, &C::GripperTransparent, false},
        {u"grippertransparentcolor", K::Colour, &C::GripperTransparentColor, 0},
    };
    return keys;
}

} // namespace skincore
