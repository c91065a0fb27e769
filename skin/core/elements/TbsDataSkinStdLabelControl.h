// Skin control element (kind "stdlabel"): only the font of a plain label.
#pragma once

#include "skin/core/elements/TbsDataSkinControl.h"

class TbsDataSkinStdLabelControl : public TbsDataSkinControl {
public:
    explicit TbsDataSkinStdLabelControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"stdlabel"; }
    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override;

    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    cl::TColor FontColor = 0;
    cl::TColor ActiveFontColor = 0;

    static std::span<const SkinKey<TbsDataSkinStdLabelControl>> Keys();
};
