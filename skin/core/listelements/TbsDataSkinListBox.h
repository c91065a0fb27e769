// Skin control element (kind "listbox"): list boxes, also with a caption bar.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// The class passes itself to KeyedElement, so the base knows the concrete type and its Keys()
// table at compile time. The fields are public because the table in the .cpp file addresses them
// by pointer to member.
class TbsDataSkinListBox : public KeyedElement<TbsDataSkinListBox, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"listbox"; }

    // Filled from the key itemrect, without the leading S.
    cl::TRect SItemRect;
    cl::TRect ActiveItemRect;
    cl::TRect FocusItemRect;
    int ItemLeftOffset = 0;
    int ItemRightOffset = 0;
    cl::TRect ItemTextRect;
    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    int FontHeight = 14;
    cl::TColor FontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TColor FocusFontColor = 0;
    cl::TRect CaptionRect;
    cl::ustring CaptionFontName = u"Arial";
    cl::TFontStyles CaptionFontStyle;
    int CaptionFontHeight = 14;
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
    // The three scroll bar names start empty in a new element, while their rows in Keys() carry
    // hscrollbar, vscrollbar and bothhscrollbar.
    cl::ustring HScrollBarName;
    cl::ustring VScrollBarName;
    cl::ustring BothScrollBarName;
    bool ShowFocus = false;
    cl::TRect DisabledButtonsRect;
    cl::TRect ButtonsArea;

    static std::span<const SkinKey<TbsDataSkinListBox>> Keys();
};

} // namespace skincore
