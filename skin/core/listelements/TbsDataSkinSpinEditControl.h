// Skin control element (kind "spinedit"): spin edits.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// The six button rectangles are two buttons times three states: plain, active and down. There is
// no disabled rectangle for them, although the text has a disabled colour.
class TbsDataSkinSpinEditControl : public KeyedElement<TbsDataSkinSpinEditControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"spinedit"; }

    cl::TRect ActiveSkinRect;
    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    // A new element starts at 12, while the fontheight row in Keys() carries 14, so the two
    // numbers have to be considered separately.
    int FontHeight = 12;
    cl::TColor FontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TColor DisabledFontColor = 0;
    cl::TRect UpButtonRect;
    cl::TRect ActiveUpButtonRect;
    cl::TRect DownUpButtonRect;
    cl::TRect DownButtonRect;
    cl::TRect ActiveDownButtonRect;
    cl::TRect DownDownButtonRect;

    static std::span<const SkinKey<TbsDataSkinSpinEditControl>> Keys();
};

} // namespace skincore
