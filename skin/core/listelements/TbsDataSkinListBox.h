// Skin control element (kind "listbox"): list boxes, also with a caption bar.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinListBox : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinListBox(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"listbox"; }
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
    cl::TColor ActiveFontColor = 0;
    cl::TColor FocusFontColor = 0;
    cl::TRect CaptionRect;
    cl::ustring CaptionFontName;
    cl::TFontStyles CaptionFontStyle;
    int CaptionFontHeight = 0;
    cl::TColor CaptionFontColor = 0;
    cl::TRect UpButtonRect;
    cl::TRect ActiveUpButtonRect;
    cl::TRect DownUpButtonRect;
    cl::TRect DownButtonRect;
    cl::TRect ActiveDownButtonRect;
    cl::TRect DownDownButtonRect;
    cl::TRect CheckButtonRect;
    cl::TRect ActiveCheckButtonRect;
    cl::TRect DownCheckButtonRect;
    cl::ustring HScrollBarName;
    cl::ustring VScrollBarName;
    cl::ustring BothScrollBarName;
    bool ShowFocus = false;
    cl::TRect DisabledButtonsRect;
    cl::TRect ButtonsArea;

    static std::span<const SkinKey<TbsDataSkinListBox>> Keys();
};
