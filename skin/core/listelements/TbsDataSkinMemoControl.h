// Skin control element (kind "memo"): adds the background colours of a memo, normal and
// highlighted.
#pragma once

#include "skin/core/listelements/TbsDataSkinEditControl.h"

class TbsDataSkinMemoControl : public TbsDataSkinEditControl {
public:
    explicit TbsDataSkinMemoControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"memo"; }

    cl::TColor BGColor = 0;
    cl::TColor ActiveBGColor = 0;

    static std::span<const SkinKey<TbsDataSkinMemoControl>> Keys();
};
