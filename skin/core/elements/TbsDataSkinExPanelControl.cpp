/*
 * Maps the expandable panel's INI keys to its fields. The rows cover the rolled-up look in the H
 * and V directions, the close, roll and restore buttons in normal, active and down states, and the
 * caption with its font. KeyedElement adds them to the inherited keys for loading, saving and
 * listing, so one row serves all three.
 */
#include "skin/core/elements/TbsDataSkinExPanelControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

// The table is built on the first call and kept until the program ends; later calls return a view
// of the same rows.
std::span<const SkinKey<TbsDataSkinExPanelControl>> TbsDataSkinExPanelControl::Keys() {
    using C = TbsDataSkinExPanelControl;
    using K = SkinValueKind;
    // Many H and V rows differ by one letter in key and member, and both members are TRects, so a
    // swapped pair still compiles and shows only as a wrong picture. Some absent-key values differ
    // from the class initializers: fontheight gives 14 against 12, and buttonstransparentcolor
    // gives 0 against 16711935.
    static const SkinKey<C> keys[] = {
        {u"rollhskinrect", K::Rectangle, &C::RollHSkinRect, cl::TRect{}},
        {u"rollvskinrect", K::Rectangle, &C::RollVSkinRect, cl::TRect{}},
        {u"rollleftoffset", K::Integer, &C::RollLeftOffset, 0},
        {u"rollrightoffset", K::Integer, &C::RollRightOffset, 0},
        {u"rolltopoffset", K::Integer, &C::RollTopOffset, 0},
        {u"rollbottomoffset", K::Integer, &C::RollBottomOffset, 0},
        {u"rollvcaptionrect", K::Rectangle, &C::RollVCaptionRect, cl::TRect{}},
        {u"rollhcaptionrect", K::Rectangle, &C::RollHCaptionRect, cl::TRect{}},
        {u"closebuttonrect", K::Rectangle, &C::CloseButtonRect, cl::TRect{}},
        {u"closebuttonactiverect", K::Rectangle, &C::CloseButtonActiveRect, cl::TRect{}},
        {u"closebuttondownrect", K::Rectangle, &C::CloseButtonDownRect, cl::TRect{}},
        {u"hrollbuttonrect", K::Rectangle, &C::HRollButtonRect, cl::TRect{}},
        {u"hrollbuttonactiverect", K::Rectangle, &C::HRollButtonActiveRect, cl::TRect{}},
        {u"hrollbuttondownrect", K::Rectangle, &C::HRollButtonDownRect, cl::TRect{}},
        {u"hrestorebuttonrect", K::Rectangle, &C::HRestoreButtonRect, cl::TRect{}},
        {u"hrestorebuttonactiverect", K::Rectangle, &C::HRestoreButtonActiveRect, cl::TRect{}},
        {u"hrestorebuttondownrect", K::Rectangle, &C::HRestoreButtonDownRect, cl::TRect{}},
        {u"vrollbuttonrect", K::Rectangle, &C::VRollButtonRect, cl::TRect{}},
        {u"vrollbuttonactiverect", K::Rectangle, &C::VRollButtonActiveRect, cl::TRect{}},
        {u"vrollbuttondownrect", K::Rectangle, &C::VRollButtonDownRect, cl::TRect{}},
        {u"vrestorebuttonrect", K::Rectangle, &C::VRestoreButtonRect, cl::TRect{}},
        {u"vrestorebuttonactiverect", K::Rectangle, &C::VRestoreButtonActiveRect, cl::TRect{}},
        {u"vrestorebuttondownrect", K::Rectangle, &C::VRestoreButtonDownRect, cl::TRect{}},
        {u"captionrect", K::Rectangle, &C::CaptionRect, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"buttonstransparent", K::Boolean, &C::ButtonsTransparent, false},
        {u"buttonstransparentcolor", K::Colour, &C::ButtonsTransparentColor, 0},
    };
    return keys;
}

} // namespace skincore
