/*
 * Connects the keys of panels, group boxes, tool panels and status bars to their fields. The rows
 * run from caption and font through check images and frame to the gripper and the button, and the
 * kind in each row says how its text is to be converted.
 */
#include "skin/core/elements/TbsDataSkinPanelControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinPanelControl>> TbsDataSkinPanelControl::Keys() {
    using C = TbsDataSkinPanelControl;
    using K = SkinValueKind;
    // The last column applies when a key is absent and need not match the class initializer:
    // fontheight gives 14 against 12, while grippertransparentcolor and buttontransparentcolor
    // give 0 against 16711935. Changing a value here alters how existing skins that omit the key
    // look after loading.
    static const SkinKey<C> keys[] = {
        {u"captionrect", K::Rectangle, &C::CaptionRect, cl::TRect{}},
        {u"alignment", K::Alignment, &C::Alignment, cl::taCenter},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1},
        {u"checkimagerect", K::Rectangle, &C::CheckImageRect, cl::TRect{}},
        {u"uncheckimagerect", K::Rectangle, &C::UnCheckImageRect, cl::TRect{}},
        {u"markframerect", K::Rectangle, &C::MarkFrameRect, cl::TRect{}},
        {u"framerect", K::Rectangle, &C::FrameRect, cl::TRect{}},
        {u"frameleftoffset", K::Integer, &C::FrameLeftOffset, 0},
        {u"framerightoffset", K::Integer, &C::FrameRightOffset, 0},
        {u"frametextrect", K::Rectangle, &C::FrameTextRect, cl::TRect{}},
        {u"gripperrect", K::Rectangle, &C::GripperRect, cl::TRect{}},
        {u"grippertransparent", K::Boolean, &C::GripperTransparent, false},
        {u"grippertransparentcolor", K::Colour, &C::GripperTransparentColor, 0},
        {u"buttonrect", K::Rectangle, &C::ButtonRect, cl::TRect{}},
        {u"buttonactiverect", K::Rectangle, &C::ButtonActiveRect, cl::TRect{}},
        {u"buttondownrect", K::Rectangle, &C::ButtonDownRect, cl::TRect{}},
        {u"buttontransparent", K::Boolean, &C::ButtonTransparent, false},
        {u"buttontransparentcolor", K::Colour, &C::ButtonTransparentColor, 0},
    };
    return keys;
}

} // namespace skincore
