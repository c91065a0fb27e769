// Skin control element (kind "treeview"): the font and background colour of a tree view and the two
// pictures of its node buttons, ExpandImageRect and NoExpandImageRect.
#pragma once

#include "skin/core/elements/TbsDataSkinControl.h"

class TbsDataSkinTreeView : public TbsDataSkinControl {
public:
    explicit TbsDataSkinTreeView(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"treeview"; }
    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override;

    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    cl::TColor FontColor = 0;
    cl::TColor BGColor = 0;
    cl::TRect ExpandImageRect;
    cl::TRect NoExpandImageRect;

    static std::span<const SkinKey<TbsDataSkinTreeView>> Keys();
};
