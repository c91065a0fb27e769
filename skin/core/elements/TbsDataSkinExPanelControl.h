// Skin control element (kind "expanel"): the expandable panel that rolls up horizontally or
// vertically.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// Stores the expandable panel's settings beyond the inherited nine-piece ones: rectangles and
// offsets for the rolled-up state, button rectangles by direction and state, and the caption font.
// They are plain values that Keys() exposes to KeyedElement, so a field without a row there would
// keep its initializer through a load.
class TbsDataSkinExPanelControl : public KeyedElement<TbsDataSkinExPanelControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"expanel"; }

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
    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    // The 12 lasts until the first load; a section lacking fontheight then sets 14.
    int FontHeight = 12;
    cl::TColor FontColor = 0;
    bool ButtonsTransparent = false;
    // Applies to an element that has not been loaded; loading a section without the key sets 0.
    cl::TColor ButtonsTransparentColor = 16711935;

    static std::span<const SkinKey<TbsDataSkinExPanelControl>> Keys();
};

} // namespace skincore
