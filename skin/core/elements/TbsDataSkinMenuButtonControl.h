// Skin control element (kind "menubutton"): a button with a drop-down part.
#pragma once

#include "skin/core/elements/TbsDataSkinButtonControl.h"

class TbsDataSkinMenuButtonControl : public TbsDataSkinButtonControl {
public:
    explicit TbsDataSkinMenuButtonControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"menubutton"; }

    cl::TRect TrackButtonRect;

    static std::span<const SkinKey<TbsDataSkinMenuButtonControl>> Keys();
};
