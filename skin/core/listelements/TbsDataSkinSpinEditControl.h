// Skin control element (kind "spinedit"): spin edits.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinSpinEditControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinSpinEditControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"spinedit"; }
    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override;

    cl::TRect ActiveSkinRect;
    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    cl::TColor FontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TColor DisabledFontColor = 0;
    cl::TRect UpButtonRect;
    cl::TRect ActiveUpButtonRect;
    cl::TRect DownUpButtonRect;
    cl::TRect DownButtonRect;
    cl::TRect ActiveDownButtonRect;
    cl::TRect DownDownButtonRect;

    static std::span<const SkinKey<TbsDataSkinSpinEditControl>> Keys();
};
