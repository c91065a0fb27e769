// Skin control element (kind "gauge"): progress gauges.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinGaugeControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinGaugeControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"gauge"; }
    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override;

    cl::TRect ProgressArea;
    cl::TRect ProgressRect;
    bool Vertical = false;
    int BeginOffset = 0;
    int EndOffset = 0;
    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    cl::TColor FontColor = 0;
    bool ProgressTransparent = false;
    cl::TColor ProgressTransparentColor = 0;
    bool ProgressStretch = false;
    cl::TRect AnimationSkinRect;
    int AnimationCountFrames = 0;
    int AnimationTimerInterval = 0;
    cl::TRect ProgressAnimationSkinRect;
    int ProgressAnimationCountFrames = 0;
    int ProgressAnimationTimerInterval = 0;
    int AnimationBeginOffset = 0;
    int AnimationEndOffset = 0;

    static std::span<const SkinKey<TbsDataSkinGaugeControl>> Keys();
};
