#include "skin/core/elements/TbsDataSkinCustomControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinCustomControl>> TbsDataSkinCustomControl::Keys() {
    using C = TbsDataSkinCustomControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"lefttoppoint", K::Point, &C::LTPoint, cl::TPoint{}, cl::TPoint{}},
        {u"righttoppoint", K::Point, &C::RTPoint, cl::TPoint{}, cl::TPoint{}},
        {u"leftbottompoint", K::Point, &C::LBPoint, cl::TPoint{}, cl::TPoint{}},
        {u"rightbottompoint", K::Point, &C::RBPoint, cl::TPoint{}, cl::TPoint{}},
        {u"clientrect", K::Rectangle, &C::ClRect, cl::TRect{}, cl::TRect{}},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false, false},
        {u"stretchtype", K::StretchType, &C::StretchType, bsstFull, bsstFull},
        {u"leftstretch", K::Boolean, &C::LeftStretch, false, false},
        {u"topstretch", K::Boolean, &C::TopStretch, false, false},
        {u"rightstretch", K::Boolean, &C::RightStretch, false, false},
        {u"bottomstretch", K::Boolean, &C::BottomStretch, false, false},
    };
    return keys;
}

TbsDataSkinCustomControl::TbsDataSkinCustomControl(cl::ustring idName) : TbsDataSkinControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinCustomControl>(*this, Keys());
}

void TbsDataSkinCustomControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinCustomControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinCustomControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinCustomControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinCustomControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinCustomControl>(infos, Keys());
    return infos;
}
