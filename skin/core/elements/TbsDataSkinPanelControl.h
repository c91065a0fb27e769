// Skin control element (kind "panel"): panels, group boxes, tool panels and status bars.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// Gathers the settings for several kinds of panel in one element, so a given skin section may fill
// only some of them; the rest take the absent-key values from Keys(). The fields are independent
// plain values added to the inherited nine-piece ones.
class TbsDataSkinPanelControl : public KeyedElement<TbsDataSkinPanelControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"panel"; }

    cl::TRect CaptionRect;
    cl::TAlignment Alignment = cl::taCenter;
    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    // Before a load this is 12; a section without fontheight makes it 14.
    int FontHeight = 12;
    cl::TColor FontColor = 0;
    int BGPictureIndex = -1;
    cl::TRect CheckImageRect;
    cl::TRect UnCheckImageRect;
    cl::TRect MarkFrameRect;
    cl::TRect FrameRect;
    int FrameLeftOffset = 0;
    int FrameRightOffset = 0;
    cl::TRect FrameTextRect;
    cl::TRect GripperRect;
    bool GripperTransparent = false;
    // Holds for an unloaded element; a load that finds no key for it sets 0.
    cl::TColor GripperTransparentColor = 16711935;
    cl::TRect ButtonRect;
    cl::TRect ButtonActiveRect;
    cl::TRect ButtonDownRect;
    bool ButtonTransparent = false;
    cl::TColor ButtonTransparentColor = 16711935;

    static std::span<const SkinKey<TbsDataSkinPanelControl>> Keys();
};

} // namespace skincore
