#include "skin/core/elements/TbsDataSkinSplitterControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinSplitterControl>> TbsDataSkinSplitterControl::Keys() {
    using C = TbsDataSkinSplitterControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"gripperrect", K::Rectangle, &C::GripperRect, cl::TRect{}, cl::TRect{}},
        {u"grippertransparent", K::Boolean, &C::GripperTransparent, false, false},
        {u"grippertransparentcolor", K::Colour, &C::GripperTransparentColor, 16711935, 0},
    };
    return keys;
}

TbsDataSkinSplitterControl::TbsDataSkinSplitterControl(cl::ustring idName)
    : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinSplitterControl>(*this, Keys());
}

void TbsDataSkinSplitterControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinSplitterControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinSplitterControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinSplitterControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinSplitterControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinSplitterControl>(infos, Keys());
    return infos;
}
