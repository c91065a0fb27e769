// Skin control element (kind "panel"): panels, group boxes, tool panels and status bars.
#pragma once

#include "skin/core/elements/TbsDataSkinCustomControl.h"

class TbsDataSkinPanelControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinPanelControl(cl::ustring idName);

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    std::vector<SkinKeyInfo> KeyInfos() const override;
    cl::ustring_view KindWord() const override { return u"panel"; }
    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override;

    cl::TRect CaptionRect;
    cl::TAlignment Alignment = cl::taLeftJustify;
    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    cl::TColor FontColor = 0;
    int BGPictureIndex = 0;
    cl::TRect CheckImageRect;
    cl::TRect UnCheckImageRect;
    cl::TRect MarkFrameRect;
    cl::TRect FrameRect;
    int FrameLeftOffset = 0;
    int FrameRightOffset = 0;
    cl::TRect FrameTextRect;
    cl::TRect GripperRect;
    bool GripperTransparent = false;
    cl::TColor GripperTransparentColor = 0;
    cl::TRect ButtonRect;
    cl::TRect ButtonActiveRect;
    cl::TRect ButtonDownRect;
    bool ButtonTransparent = false;
    cl::TColor ButtonTransparentColor = 0;

    static std::span<const SkinKey<TbsDataSkinPanelControl>> Keys();
};
