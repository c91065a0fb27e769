#include "skin/core/objects/TbsDataSkinButton.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinButton>> TbsDataSkinButton::Keys() {
    using C = TbsDataSkinButton;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"downrect", K::Rectangle, &C::DownRect, cl::TRect{}, cl::TRect{}},
        {u"disableskinrsect", K::Rectangle, &C::DisableSkinRect, cl::TRect{}, cl::TRect{}},
        {u"alphamaskpictureindex", K::PictureIndex, &C::AlphaMaskPictureIndex, -1, -1},
        {u"alphamaskactivepictureindex", K::PictureIndex, &C::AlphaMaskActivePictureIndex, -1, -1},
        {u"alphamaskinactivepictureindex", K::PictureIndex, &C::AlphaMaskInActivePictureIndex, -1, -1},
    };
    return keys;
}

TbsDataSkinButton::TbsDataSkinButton(cl::ustring idName) : TbsDataSkinObject(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinButton>(*this, Keys());
}

void TbsDataSkinButton::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinObject::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinButton>(*this, Keys(), ini, IDName);
}

void TbsDataSkinButton::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinObject::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinButton>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinButton::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinObject::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinButton>(infos, Keys());
    return infos;
}
