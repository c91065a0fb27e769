// Skin control element (kind "expanel"): the expandable panel that rolls up horizontally or
// vertically.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinExPanelControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinExPanelControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"expanel"; }
    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override;

    cl::TRect RollHSkinRect;
    cl::TRect RollVSkinRect;
    int RollLeftOffset = 0;
    int RollRightOffset = 0;
    int RollTopOffset = 0;
    int RollBottomOffset = 0;
    cl::TRect RollVCaptionRect;
    cl::TRect RollHCaptionRect;
    cl::TRect CloseButtonRect;
    cl::TRect CloseButtonActiveRect;
    cl::TRect CloseButtonDownRect;
    cl::TRect HRollButtonRect;
    cl::TRect HRollButtonActiveRect;
    cl::TRect HRollButtonDownRect;
    cl::TRect HRestoreButtonRect;
    cl::TRect HRestoreButtonActiveRect;
    cl::TRect HRestoreButtonDownRect;
    cl::TRect VRollButtonRect;
    cl::TRect VRollButtonActiveRect;
    cl::TRect VRollButtonDownRect;
    cl::TRect VRestoreButtonRect;
    cl::TRect VRestoreButtonActiveRect;
    cl::TRect VRestoreButtonDownRect;
    cl::TRect CaptionRect;
    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    cl::TColor FontColor = 0;
    bool ButtonsTransparent = false;
    cl::TColor ButtonsTransparentColor = 0;

    static std::span<const SkinKey<TbsDataSkinExPanelControl>> Keys();
};
