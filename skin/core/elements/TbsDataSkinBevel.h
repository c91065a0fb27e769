// Skin control element (kind "bevel"): the two colours of a bevel line.
#pragma once

#include "skin/core/elements/TbsDataSkinControl.h"

class TbsDataSkinBevel : public TbsDataSkinControl {
public:
    explicit TbsDataSkinBevel(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"bevel"; }

    cl::TColor LightColor = 0;
    cl::TColor DarkColor = 0;

    static std::span<const SkinKey<TbsDataSkinBevel>> Keys();
};
