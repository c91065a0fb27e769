#include "skin/core/barelements/TbsDataSkinControlBar.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinControlBar>> TbsDataSkinControlBar::Keys() {
    using C = TbsDataSkinControlBar;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"itemrect", K::Rectangle, &C::ItemRect, cl::TRect{}, cl::TRect{}},
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1, -1},
        {u"hgriprect", K::Rectangle, &C::HGripRect, cl::TRect{}, cl::TRect{}},
        {u"vgriprect", K::Rectangle, &C::VGripRect, cl::TRect{}, cl::TRect{}},
        {u"gripoffset1", K::Integer, &C::GripOffset1, 0, 0},
        {u"gripoffset2", K::Integer, &C::GripOffset2, 0, 0},
        {u"itemstretcheffect", K::Boolean, &C::ItemStretchEffect, false, false},
        {u"itemoffset1", K::Integer, &C::ItemOffset1, 0, 3},
        {u"itemoffset2", K::Integer, &C::ItemOffset2, 0, 3},
        {u"itemtransparent", K::Boolean, &C::ItemTransparent, false, false},
        {u"itemtransparentcolor", K::Colour, &C::ItemTransparentColor, 0, 0},
        {u"griptransparent", K::Boolean, &C::GripTransparent, false, false},
        {u"griptransparentcolor", K::Colour, &C::GripTransparentColor, 0, 0},
    };
    return keys;
}

TbsDataSkinControlBar::TbsDataSkinControlBar(cl::ustring idName) : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinControlBar>(*this, Keys());
}

void TbsDataSkinControlBar::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinControlBar>(*this, Keys(), ini, IDName);
}

void TbsDataSkinControlBar::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinControlBar>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinControlBar::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinControlBar>(infos, Keys());
    return infos;
}
