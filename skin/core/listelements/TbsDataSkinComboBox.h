// Skin control element (kind "combobox"): combo boxes.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// A new field needs its row in Keys() as well, or it keeps its initial value whatever the skin
// says.
class TbsDataSkinComboBox : public KeyedElement<TbsDataSkinComboBox, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"combobox"; }

    // Filled from the key "itemrect", without the leading S.
    cl::TRect SItemRect;
    cl::TRect ActiveItemRect;
    cl::TRect FocusItemRect;
    int ItemLeftOffset = 0;
    int ItemRightOffset = 0;
    cl::TRect ItemTextRect;
    // The initial font name and height repeat the defaults in Keys(), so both places have to
    // change together.
    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    int FontHeight = 14;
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
    // Empty when the skin has no "listboxname" key.
    cl::ustring ListBoxName;
    bool ShowFocus = false;

    static std::span<const SkinKey<TbsDataSkinComboBox>> Keys();
};

} // namespace skincore
