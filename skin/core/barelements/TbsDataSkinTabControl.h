// Skin control element (kind "tab"): tab and page controls.
#pragma once

#include "skin/core/compose/TbsNinePieceCut.h"
#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"

namespace skincore {

// Names itself as KeyedElement's first template argument, so the base template knows the concrete
// type at compile time while TbsDataSkinControl stays the real ancestor.
class TbsDataSkinTabControl : public KeyedElement<TbsDataSkinTabControl, TbsDataSkinControl> {
public:
    using KeyedElement::KeyedElement;

    // The view points at a string literal, which lives as long as the program, so callers may keep
    // it.
    cl::ustring_view KindWord() const override { return u"tab"; }

    cl::TRect TabRect;
    cl::TRect ActiveTabRect;
    cl::TRect FocusTabRect;
    cl::TRect MouseInTabRect;
    TbsNinePieceCut Cut;
    cl::TRect TabsBGRect;
    int TabLeftOffset = 0;
    int TabRightOffset = 0;
    // Name and height start with values that make sense, so the font settings are complete even in
    // a freshly made element.
    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    int FontHeight = 14;
    cl::TColor FontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TColor FocusFontColor = 0;
    cl::TColor MouseInFontColor = 0;
    cl::ustring UpDown;
    // Starts at -1 so that an unset index can't be taken for index 0.
    int BGPictureIndex = -1;
    bool TabStretchEffect = false;
    bool ShowFocus = false;
    int FocusOffsetX = 0;
    int FocusOffsetY = 0;
    cl::TRect CloseButtonRect;
    cl::TRect CloseButtonActiveRect;
    cl::TRect CloseButtonDownRect;
    bool ButtonTransparent = false;
    cl::TColor ButtonTransparentColor = 16711935;
    cl::TRect DividerRect;
    bool DividerTransparent = false;
    cl::TColor DividerTransparentColor = 16711935;
    cl::TRect TabLeftBottomActiveRect;
    cl::TRect TabLeftBottomFocusRect;
    cl::TRect MDICloseRect;
    cl::TRect MDICloseActiveRect;
    cl::TRect MDICloseDownRect;
    cl::TRect MDIRestoreRect;
    cl::TRect MDIRestoreActiveRect;
    cl::TRect MDIRestoreDownRect;
    cl::TRect MDIMinRect;
    cl::TRect MDIMinActiveRect;
    cl::TRect MDIMinDownRect;
    bool MDIButtonsTransparent = false;
    cl::TColor MDIButtonsTransparentColor = 0;

    // A span owns nothing: the table behind it has to outlive every caller, so it can't be a plain
    // local array.
    static std::span<const SkinKey<TbsDataSkinTabControl>> Keys();
};

} // namespace skincore
