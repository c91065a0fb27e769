// Skin control element (kind "slider"): sliders with a ruler.
#pragma once

#include "skin/core/elements/TbsDataSkinControl.h"

class TbsDataSkinSlider : public TbsDataSkinControl {
public:
    explicit TbsDataSkinSlider(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"slider"; }

    cl::TRect HRulerRect;
    cl::TRect HThumbRect;
    cl::TRect VRulerRect;
    cl::TRect VThumbRect;
    int EdgeSize = 0;
    cl::TColor BGColor = 0;
    cl::TColor PointsColor = 0;

    static std::span<const SkinKey<TbsDataSkinSlider>> Keys();
};
