// Skin control element (kind "label"): a label drawn on a skin picture.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinLabelControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinLabelControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"label"; }
    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override;

    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    cl::TColor FontColor = 0;

    static std::span<const SkinKey<TbsDataSkinLabelControl>> Keys();
};
