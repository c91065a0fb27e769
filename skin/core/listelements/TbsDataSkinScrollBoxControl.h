// Skin control element (kind "scrollbox"): a scroll box frame with an optional background picture.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinScrollBoxControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinScrollBoxControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"scrollbox"; }

    int BGPictureIndex = 0;

    static std::span<const SkinKey<TbsDataSkinScrollBoxControl>> Keys();
};
