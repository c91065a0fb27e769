// Skin control element (kind "checklistbox"): adds where the check mark sits in an item and its two
// pictures.
#pragma once

#include "skin/core/listelements/TbsDataSkinListBox.h"

class TbsDataSkinCheckListBox : public TbsDataSkinListBox {
public:
    explicit TbsDataSkinCheckListBox(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"checklistbox"; }

    cl::TRect ItemCheckRect;
    cl::TRect CheckImageRect;
    cl::TRect UnCheckImageRect;

    static std::span<const SkinKey<TbsDataSkinCheckListBox>> Keys();
};
