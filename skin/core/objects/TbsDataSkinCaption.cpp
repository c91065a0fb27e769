#include "skin/core/objects/TbsDataSkinCaption.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinCaption>> TbsDataSkinCaption::Keys() {
    using C = TbsDataSkinCaption;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(), cl::ustring(u"Arial")},
        {u"fontheight", K::Integer, &C::FontHeight, 0, 14},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0, 0},
        {u"shadowcolor", K::Colour, &C::ShadowColor, 0, 0},
        {u"activeshadowcolor", K::Colour, &C::ActiveShadowColor, 0, 0},
        {u"shadow", K::Boolean, &C::Shadow, false, false},
        {u"alignment", K::Alignment, &C::Alignment, cl::taLeftJustify, cl::taCenter},
        {u"textrect", K::Rectangle, &C::TextRct, cl::TRect{}, cl::TRect{}},
        {u"framerect", K::Rectangle, &C::FrameRect, cl::TRect{}, cl::TRect{}},
        {u"activeframerect", K::Rectangle, &C::ActiveFrameRect, cl::TRect{}, cl::TRect{}},
        {u"frameleftoffset", K::Integer, &C::FrameLeftOffset, 0, 0},
        {u"framerightoffset", K::Integer, &C::FrameRightOffset, 0, 0},
        {u"frametextrect", K::Rectangle, &C::FrameTextRect, cl::TRect{}, cl::TRect{}},
        {u"light", K::Boolean, &C::Light, false, false},
        {u"lightcolor", K::Colour, &C::LightColor, 0, 0},
        {u"activelightcolor", K::Colour, &C::ActiveLightColor, 0, 0},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false, false},
        {u"animateskinrect", K::Rectangle, &C::AnimateSkinRect, cl::TRect{}, cl::TRect{}},
        {u"framecount", K::Integer, &C::FrameCount, 0, 0},
        {u"animateinterval", K::Integer, &C::AnimateInterval, 0, 25},
        {u"inactiveanimation", K::Boolean, &C::InActiveAnimation, false, false},
        {u"fullframe", K::Boolean, &C::FullFrame, false, false},
        {u"gloweffect", K::Boolean, &C::GlowEffect, false, false},
        {u"vistagloweffect", K::Boolean, &C::VistaGlowEffect, false, false},
        {u"vistaglowinactiveeffect", K::Boolean, &C::VistaGlowInActiveEffect, false, false},
        {u"glowinactiveeffect", K::Boolean, &C::GlowInActiveEffect, false, false},
        {u"glowsize", K::Integer, &C::GlowSize, 0, 3},
        {u"glowcolor", K::Colour, &C::GlowColor, 0, 0},
        {u"glowactivecolor", K::Colour, &C::GlowActiveColor, 0, 0},
        {u"glowoffset", K::Integer, &C::GlowOffset, 0, 0},
        {u"reflectioneffect", K::Boolean, &C::ReflectionEffect, false, false},
        {u"reflactioncolor", K::Colour, &C::ReflectionColor, 0, 0},
        {u"reflactionactivecolor", K::Colour, &C::ReflectionActiveColor, 0, 0},
        {u"reflectionoffset", K::Integer, &C::ReflectionOffset, 0, 0},
        {u"dividerrect", K::Rectangle, &C::DividerRect, cl::TRect{}, cl::TRect{}},
        {u"inactivedividerrect", K::Rectangle, &C::InActiveDividerRect, cl::TRect{}, cl::TRect{}},
        {u"dividertransparent", K::Boolean, &C::DividerTransparent, false, false},
        {u"dividertransparentcolor", K::Colour, &C::DividerTransparentColor, 0, 0},
        {u"quickbuttonalphamaskpictureindex", K::PictureIndex, &C::QuickButtonAlphaMaskPictureIndex, 0, -1},
    };
    return keys;
}

TbsDataSkinCaption::TbsDataSkinCaption(cl::ustring idName) : TbsDataSkinObject(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinCaption>(*this, Keys());
}

void TbsDataSkinCaption::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinObject::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinCaption>(*this, Keys(), ini, IDName);
}

void TbsDataSkinCaption::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinObject::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinCaption>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinCaption::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinObject::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinCaption>(infos, Keys());
    return infos;
}

void TbsDataSkinCaption::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
