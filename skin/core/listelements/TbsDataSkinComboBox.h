// Skin control element (kind "combobox"): combo boxes.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinComboBox : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinComboBox(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"combobox"; }
    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override;

    cl::TRect SItemRect;
    cl::TRect ActiveItemRect;
    cl::TRect FocusItemRect;
    int ItemLeftOffset = 0;
    int ItemRightOffset = 0;
    cl::TRect ItemTextRect;
    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    cl::TColor FontColor = 0;
    cl::TColor FocusFontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TRect ButtonRect;
    cl::TRect ActiveButtonRect;
    cl::TRect DownButtonRect;
    cl::TRect UnEnabledButtonRect;
    bool ItemStretchEffect = false;
    bool FocusItemStretchEffect = false;
    cl::TRect ActiveSkinRect;
    cl::ustring ListBoxName;
    bool ShowFocus = false;

    static std::span<const SkinKey<TbsDataSkinComboBox>> Keys();
};
