#include "skin/core/elements/TbsDataSkinControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinControl>> TbsDataSkinControl::Keys() {
    using C = TbsDataSkinControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"pictureindex", K::PictureIndex, &C::PictureIndex, -1, -1},
        {u"maskpictureindex", K::PictureIndex, &C::MaskPictureIndex, -1, -1},
        {u"skinrect", K::Rectangle, &C::SkinRect, cl::TRect{}, cl::TRect{}},
    };
    return keys;
}

TbsDataSkinControl::TbsDataSkinControl(cl::ustring idName) : IDName(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinControl>(*this, Keys());
}

void TbsDataSkinControl::LoadFromFile(const cl::CustomIniFile& ini) {
    ReadSkinKeys<TbsDataSkinControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinControl::SaveToFile(cl::CustomIniFile& ini) {
    ini.EraseSection(IDName);
    WriteSkinKeys<TbsDataSkinControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos;
    AppendSkinKeyInfos<TbsDataSkinControl>(infos, Keys());
    return infos;
}

void TbsDataSkinControl::ChangeFont(cl::ustring_view, int) {}
