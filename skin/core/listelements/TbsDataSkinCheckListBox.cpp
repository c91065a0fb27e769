#include "skin/core/listelements/TbsDataSkinCheckListBox.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinCheckListBox>> TbsDataSkinCheckListBox::Keys() {
    using C = TbsDataSkinCheckListBox;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"itemcheckrect", K::Rectangle, &C::ItemCheckRect, cl::TRect{}, cl::TRect{}},
        {u"checkimagerect", K::Rectangle, &C::CheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"uncheckimagerect", K::Rectangle, &C::UnCheckImageRect, cl::TRect{}, cl::TRect{}},
    };
    return keys;
}

TbsDataSkinCheckListBox::TbsDataSkinCheckListBox(cl::ustring idName) : TbsDataSkinListBox(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinCheckListBox>(*this, Keys());
}

void TbsDataSkinCheckListBox::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinListBox::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinCheckListBox>(*this, Keys(), ini, IDName);
}

void TbsDataSkinCheckListBox::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinListBox::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinCheckListBox>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinCheckListBox::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinListBox::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinCheckListBox>(infos, Keys());
    return infos;
}
