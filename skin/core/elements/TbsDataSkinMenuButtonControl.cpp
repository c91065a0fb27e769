#include "skin/core/elements/TbsDataSkinMenuButtonControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinMenuButtonControl>> TbsDataSkinMenuButtonControl::Keys() {
    using C = TbsDataSkinMenuButtonControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"trackbuttonrect", K::Rectangle, &C::TrackButtonRect, cl::TRect{}, cl::TRect{}},
    };
    return keys;
}

TbsDataSkinMenuButtonControl::TbsDataSkinMenuButtonControl(cl::ustring idName)
    : TbsDataSkinButtonControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinMenuButtonControl>(*this, Keys());
}

void TbsDataSkinMenuButtonControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinButtonControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinMenuButtonControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinMenuButtonControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinButtonControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinMenuButtonControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinMenuButtonControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinButtonControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinMenuButtonControl>(infos, Keys());
    return infos;
}
