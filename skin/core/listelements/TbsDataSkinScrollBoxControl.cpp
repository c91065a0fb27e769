#include "skin/core/listelements/TbsDataSkinScrollBoxControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinScrollBoxControl>> TbsDataSkinScrollBoxControl::Keys() {
    using C = TbsDataSkinScrollBoxControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1, -1},
    };
    return keys;
}

TbsDataSkinScrollBoxControl::TbsDataSkinScrollBoxControl(cl::ustring idName)
    : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinScrollBoxControl>(*this, Keys());
}

void TbsDataSkinScrollBoxControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinScrollBoxControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinScrollBoxControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinScrollBoxControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinScrollBoxControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinScrollBoxControl>(infos, Keys());
    return infos;
}
