// Skin control element (kind "controlbar"): the control bar.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinControlBar : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinControlBar(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"controlbar"; }

    cl::TRect ItemRect;
    int BGPictureIndex = 0;
    cl::TRect HGripRect;
    cl::TRect VGripRect;
    int GripOffset1 = 0;
    int GripOffset2 = 0;
    bool ItemStretchEffect = false;
    int ItemOffset1 = 0;
    int ItemOffset2 = 0;
    bool ItemTransparent = false;
    cl::TColor ItemTransparentColor = 0;
    bool GripTransparent = false;
    cl::TColor GripTransparentColor = 0;

    static std::span<const SkinKey<TbsDataSkinControlBar>> Keys();
};
