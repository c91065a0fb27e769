#include "skin/core/elements/TbsDataSkinBevel.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinBevel>> TbsDataSkinBevel::Keys() {
    using C = TbsDataSkinBevel;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"lightcolor", K::Colour, &C::LightColor, 0, 0},
        {u"darkcolor", K::Colour, &C::DarkColor, 0, 0},
    };
    return keys;
}

TbsDataSkinBevel::TbsDataSkinBevel(cl::ustring idName) : TbsDataSkinControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinBevel>(*this, Keys());
}

void TbsDataSkinBevel::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinBevel>(*this, Keys(), ini, IDName);
}

void TbsDataSkinBevel::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinBevel>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinBevel::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinBevel>(infos, Keys());
    return infos;
}
