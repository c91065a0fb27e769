#include "skin/core/elements/TbsDataSkinCustomControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinCustomControl>> TbsDataSkinCustomControl::Keys() {
    using C = TbsDataSkinCustomControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"lefttoppoint", K::Point, &C::LTPoint, cl::TPoint{}},
        {u"righttoppoint", K::Point, &C::RTPoint, cl::TPoint{}},
        {u"leftbottompoint", K::Point, &C::LBPoint, cl::TPoint{}},
        {u"rightbottompoint", K::Point, &C::RBPoint, cl::TPoint{}},
        {u"clientrect", K::Rectangle, &C::ClRect, cl::TRect{}},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false},
        {u"stretchtype", K::StretchType, &C::StretchType, bsstFull},
        {u"leftstretch", K::Boolean, &C::LeftStretch, false},
        {u"topstretch", K::Boolean, &C::TopStretch, false},
        {u"rightstretch", K::Boolean, &C::RightStretch, false},
        {u"bottomstretch", K::Boolean, &C::BottomStretch, false},
    };
    return keys;
}
