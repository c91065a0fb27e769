// Skin control element (kind "checkradio"): check boxes and radio buttons.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// Keeps the look of check boxes and radio buttons: image rectangles for checked, unchecked and
// grayed marks, with active variants of each and unenabled ones for the first two. The fields
// carry no logic; Keys() links them to the INI section.
class TbsDataSkinCheckRadioControl : public KeyedElement<TbsDataSkinCheckRadioControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"checkradio"; }

    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    // An object that was never loaded keeps 12, while a section without fontheight yields 14.
    int FontHeight = 12;
    cl::TColor FontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TColor UnEnabledFontColor = 0;
    cl::TRect ActiveSkinRect;
    cl::TRect CheckImageArea;
    cl::TRect TextArea;
    cl::TRect CheckImageRect;
    cl::TRect UnCheckImageRect;
    cl::TRect ActiveCheckImageRect;
    cl::TRect ActiveUnCheckImageRect;
    cl::TRect UnEnabledCheckImageRect;
    cl::TRect UnEnabledUnCheckImageRect;
    cl::TRect GrayedCheckImageRect;
    cl::TRect ActiveGrayedCheckImageRect;
    bool Morphing = false;
    TbsMorphKind MorphKind = mkDefault;
    cl::TColor FrameFontColor = 0;

    static std::span<const SkinKey<TbsDataSkinCheckRadioControl>> Keys();
};

} // namespace skincore
