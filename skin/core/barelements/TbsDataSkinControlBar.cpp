/*
 * Supplies the control bar element's table of key words, each tied to a member, a value kind and a
 * default.
 */
#include "skin/core/barelements/TbsDataSkinControlBar.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinControlBar>> TbsDataSkinControlBar::Keys() {
    using C = TbsDataSkinControlBar;
    using K = SkinValueKind;
    // Both item offsets default to 3 here although the members start at 0; the other defaults
    // equal the members' initial values. The horizontal and vertical grips have a rectangle each
    // but share one pair of offsets and one transparent colour.
    static const SkinKey<C> keys[] = {
        {u"itemrect", K::Rectangle, &C::ItemRect, cl::TRect{}},
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1},
        {u"hgriprect", K::Rectangle, &C::HGripRect, cl::TRect{}},
        {u"vgriprect", K::Rectangle, &C::VGripRect, cl::TRect{}},
        {u"gripoffset1", K::Integer, &C::GripOffset1, 0},
        {u"gripoffset2", K::Integer, &C::GripOffset2, 0},
        {u"itemstretcheffect", K::Boolean, &C::ItemStretchEffect, false},
        {u"itemoffset1", K::Integer, &C::ItemOffset1, 3},
        {u"itemoffset2", K::Integer, &C::ItemOffset2, 3},
        {u"itemtransparent", K::Boolean, &C::ItemTransparent, false},
        {u"itemtransparentcolor", K::Colour, &C::ItemTransparentColor, 0},
        {u"griptransparent", K::Boolean, &C::GripTransparent, false},
        {u"griptransparentcolor", K::Colour, &C::GripTransparentColor, 0},
    };
    return keys;
}

} // namespace skincore
