// Skin control element (kind "edit"): edits, also with a button.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinEditControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinEditControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"edit"; }
    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override;

    cl::TRect ActiveSkinRect;
    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    cl::TColor FontColor = 0;
    cl::TColor DisabledFontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TRect ButtonRect;
    cl::TRect ActiveButtonRect;
    cl::TRect DownButtonRect;
    cl::TRect UnEnabledButtonRect;

    static std::span<const SkinKey<TbsDataSkinEditControl>> Keys();
};
