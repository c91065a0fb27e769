// Skin control element (kind "richedit"): the font and background colour of a rich edit.
#pragma once

#include "skin/core/elements/TbsDataSkinControl.h"

class TbsDataSkinRichEdit : public TbsDataSkinControl {
public:
    explicit TbsDataSkinRichEdit(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"richedit"; }
    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override;

    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    cl::TColor FontColor = 0;
    cl::TColor BGColor = 0;

    static std::span<const SkinKey<TbsDataSkinRichEdit>> Keys();
};
