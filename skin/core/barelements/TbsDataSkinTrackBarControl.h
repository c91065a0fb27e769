// Skin control element (kind "trackbar"): track bars.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinTrackBarControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinTrackBarControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"trackbar"; }

    cl::TRect ActiveSkinRect;
    cl::TRect TrackArea;
    cl::TRect ButtonRect;
    cl::TRect ActiveButtonRect;
    bool Vertical = false;
    bool ButtonTransparent = false;
    cl::TColor ButtonTransparentColor = 0;

    static std::span<const SkinKey<TbsDataSkinTrackBarControl>> Keys();
};
