/*
 * Loads the many settings of the form's caption text, its frame, animation, glow, reflection and
 * divider, from one key table. LoadFromFile lets the KeyedElement base fill the members and then
 * limits the glow size, so painting code can work from the stored value. Most effects are a flag
 * plus its own colours and offsets, and the flags start out false.
 */
#include "skin/core/objects/TbsDataSkinCaption.h"

#include "classlib/io/CustomIniFile.h"
#include "skin/core/texteffects/TextEffectSize.h"

#include <algorithm>

namespace skincore {

void TbsDataSkinCaption::LoadFromFile(const cl::CustomIniFile& ini) {
    KeyedElement::LoadFromFile(ini);
    // Must follow the base load, which would otherwise overwrite the limited value. A skin value
    // of -5 becomes 0, and one above kMaxTextEffectSize becomes that maximum. The limit is applied
    // at load time, so code that assigns GlowSize later has to keep the range itself.
    GlowSize = std::clamp(GlowSize, 0, kMaxTextEffectSize);
}

std::span<const SkinKey<TbsDataSkinCaption>> TbsDataSkinCaption::Keys() {
    using C = TbsDataSkinCaption;
    using K = SkinValueKind;
    // The key text is what a skin file contains, so renaming a member is harmless but changing a
    // key stops existing skins from setting it. Some keys differ from their members: textrect
    // fills TextRct, and reflactioncolor and reflactionactivecolor fill ReflectionColor and
    // ReflectionActiveColor.
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0},
        {u"shadowcolor", K::Colour, &C::ShadowColor, 0},
        {u"activeshadowcolor", K::Colour, &C::ActiveShadowColor, 0},
        {u"shadow", K::Boolean, &C::Shadow, false},
        {u"alignment", K::Alignment, &C::Alignment, cl::taCenter},
        {u"textrect", K::Rectangle, &C::TextRct, cl::TRect{}},
        {u"framerect", K::Rectangle, &C::FrameRect, cl::TRect{}},
        {u"activeframerect", K::Rectangle, &C::ActiveFrameRect, cl::TRect{}},
        {u"frameleftoffset", K::Integer, &C::FrameLeftOffset, 0},
        {u"framerightoffset", K::Integer, &C::FrameRightOffset, 0},
        {u"frametextrect", K::Rectangle, &C::FrameTextRect, cl::TRect{}},
        {u"light", K::Boolean, &C::Light, false},
        {u"lightcolor", K::Colour, &C::LightColor, 0},
        {u"activelightcolor", K::Colour, &C::ActiveLightColor, 0},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false},
        {u"animateskinrect", K::Rectangle, &C::AnimateSkinRect, cl::TRect{}},
        {u"framecount", K::Integer, &C::FrameCount, 0},
        {u"animateinterval", K::Integer, &C::AnimateInterval, 25},
        {u"inactiveanimation", K::Boolean, &C::InActiveAnimation, false},
        {u"fullframe", K::Boolean, &C::FullFrame, false},
        {u"gloweffect", K::Boolean, &C::GlowEffect, false},
        {u"vistagloweffect", K::Boolean, &C::VistaGlowEffect, false},
        {u"vistaglowinactiveeffect", K::Boolean, &C::VistaGlowInActiveEffect, false},
        {u"glowinactiveeffect", K::Boolean, &C::GlowInActiveEffect, false},
        {u"glowsize", K::Integer, &C::GlowSize, 3},
        {u"glowcolor", K::Colour, &C::GlowColor, 0},
        {u"glowactivecolor", K::Colour, &C::GlowActiveColor, 0},
        {u"glowoffset", K::Integer, &C::GlowOffset, 0},
        {u"reflectioneffect", K::Boolean, &C::ReflectionEffect, false},
        {u"reflactioncolor", K::Colour, &C::ReflectionColor, 0},
        {u"reflactionactivecolor", K::Colour, &C::ReflectionActiveColor, 0},
        {u"reflectionoffset", K::Integer, &C::ReflectionOffset, 0},
        {u"dividerrect", K::Rectangle, &C::DividerRect, cl::TRect{}},
        {u"inactivedividerrect", K::Rectangle, &C::InActiveDividerRect, cl::TRect{}},
        {u"dividertransparent", K::Boolean, &C::DividerTransparent, false},
        {u"dividertransparentcolor", K::Colour, &C::DividerTransparentColor, 0},
        {u"quickbuttonalphamaskpictureindex", K::PictureIndex, &C::QuickButtonAlphaMaskPictureIndex, -1},
    };
    // Several rows carry values unlike the header's initialisers, such as 25 against 0 for
    // AnimateInterval and taCenter against taLeftJustify for Alignment, so an element that was
    // never loaded can differ from one loaded from a sparse section.
    return keys;
}

} // namespace skincore
