// Skin control element (kind "edit"): edits, also with a button.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// The button rectangles are read for every edit element, whether or not the skin gives them.
class TbsDataSkinEditControl : public KeyedElement<TbsDataSkinEditControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"edit"; }

    cl::TRect ActiveSkinRect;
    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    // Holds 12 only until the keys are read: the "fontheight" row defaults to 14, so loading a
    // section without that key sets 14.
    int FontHeight = 12;
    cl::TColor FontColor = 0;
    cl::TColor DisabledFontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TRect ButtonRect;
    cl::TRect ActiveButtonRect;
    cl::TRect DownButtonRect;
    cl::TRect UnEnabledButtonRect;

    static std::span<const SkinKey<TbsDataSkinEditControl>> Keys();
};

} // namespace skincore
