/*
 * Supplies the table that ties the button's INI keys to its fields. KeyedElement uses it for
 * loading, saving and listing keys, placing it after the inherited ones, so no code per field is
 * needed. A new setting needs both a field in the class and a row here, or it is neither read nor
 * written.
 */
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

// The span points into a function-local static array, so it stays valid after the call, and
// repeated calls give the same rows.
std::span<const SkinKey<TbsDataSkinButtonControl>> TbsDataSkinButtonControl::Keys() {
    using C = TbsDataSkinButtonControl;
    using K = SkinValueKind;
    // Each row holds the key, the value kind, the member and the value set when the key is absent.
    // The kind has to fit the member's type, as K::Rectangle does for a TRect. The absent-key
    // value can differ from the class initializer: a section without fontheight gives 14, while an
    // element that was never loaded has 12; for animateinterval it is 25 against 0.
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0},
        {u"downfontcolor", K::Colour, &C::DownFontColor, 0},
        {u"disabledfontcolor", K::Colour, &C::DisabledFontColor, 0},
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}},
        {u"downskinrect", K::Rectangle, &C::DownSkinRect, cl::TRect{}},
        {u"disabledskinrect", K::Rectangle, &C::DisabledSkinRect, cl::TRect{}},
        {u"focusedskinrect", K::Rectangle, &C::FocusedSkinRect, cl::TRect{}},
        {u"morphing", K::Boolean, &C::Morphing, false},
        {u"morphkind", K::MorphKind, &C::MorphKind, mkDefault},
        {u"animateskinrect", K::Rectangle, &C::AnimateSkinRect, cl::TRect{}},
        {u"framecount", K::Integer, &C::FrameCount, 0},
        {u"animateinterval", K::Integer, &C::AnimateInterval, 25},
        {u"showfocus", K::Boolean, &C::ShowFocus, false},
        {u"menumarkerflatrect", K::Rectangle, &C::MenuMarkerFlatRect, cl::TRect{}},
        {u"menumarkerrect", K::Rectangle, &C::MenuMarkerRect, cl::TRect{}},
        {u"menumarkeractiverect", K::Rectangle, &C::MenuMarkerActiveRect, cl::TRect{}},
        {u"menumarkerdownrect", K::Rectangle, &C::MenuMarkerDownRect, cl::TRect{}},
        {u"menumarkertransparentcolor", K::Colour, &C::MenuMarkerTransparentColor, 0},
        {u"glowlayerpictureindex", K::PictureIndex, &C::GlowLayerPictureIndex, -1},
        {u"glowlayermaskpictureindex", K::PictureIndex, &C::GlowLayerMaskPictureIndex, -1},
        {u"glowlayeroffsetleft", K::Integer, &C::GlowLayerOffsetLeft, 0},
        {u"glowlayeroffsetright", K::Integer, &C::GlowLayerOffsetRight, 0},
        {u"glowlayeroffsettop", K::Integer, &C::GlowLayerOffsetTop, 0},
        {u"glowlayeroffsetbottom", K::Integer, &C::GlowLayerOffsetBottom, 0},
        {u"glowlayershowoffsetx", K::Integer, &C::GlowLayerShowOffsetX, 0},
        {u"glowlayershowoffsety", K::Integer, &C::GlowLayerShowOffsetY, 0},
        {u"glowlayeralphablendvalue", K::Integer, &C::GlowLayerAlphaBlendValue, 255},
    };
    return keys;
}

} // namespace skincore
