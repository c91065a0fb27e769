#include "skin/core/listelements/TbsDataSkinMemoControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinMemoControl>> TbsDataSkinMemoControl::Keys() {
    using C = TbsDataSkinMemoControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"bgcolor", K::Colour, &C::BGColor, 0, 0},
        {u"activebgcolor", K::Colour, &C::ActiveBGColor, 0, 0},
    };
    return keys;
}

TbsDataSkinMemoControl::TbsDataSkinMemoControl(cl::ustring idName) : TbsDataSkinEditControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinMemoControl>(*this, Keys());
}

void TbsDataSkinMemoControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinEditControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinMemoControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinMemoControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinEditControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinMemoControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinMemoControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinEditControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinMemoControl>(infos, Keys());
    return infos;
}
