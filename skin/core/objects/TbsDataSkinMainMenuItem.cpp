#include "skin/core/objects/TbsDataSkinMainMenuItem.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinMainMenuItem>> TbsDataSkinMainMenuItem::Keys() {
    using C = TbsDataSkinMainMenuItem;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"downrect", K::Rectangle, &C::DownRect, cl::TRect{}, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(), cl::ustring(u"Arial")},
        {u"fontheight", K::Integer, &C::FontHeight, 0, 14},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0, 0},
        {u"downfontcolor", K::Colour, &C::DownFontColor, 0, 0},
        {u"unenabledfontColor", K::Colour, &C::UnEnabledFontColor, 0, 0},
        {u"textrect", K::Rectangle, &C::TextRct, cl::TRect{}, cl::TRect{}},
        {u"itemleftoffset", K::Integer, &C::ItemLO, 0, 0},
        {u"itemrightoffset", K::Integer, &C::ItemRO, 0, 0},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false, false},
        {u"animateskinrect", K::Rectangle, &C::AnimateSkinRect, cl::TRect{}, cl::TRect{}},
        {u"framecount", K::Integer, &C::FrameCount, 0, 0},
        {u"animateinterval", K::Integer, &C::AnimateInterval, 0, 25},
        {u"inactiveanimation", K::Boolean, &C::InActiveAnimation, false, false},
    };
    return keys;
}

TbsDataSkinMainMenuItem::TbsDataSkinMainMenuItem(cl::ustring idName) : TbsDataSkinObject(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinMainMenuItem>(*this, Keys());
}

void TbsDataSkinMainMenuItem::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinObject::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinMainMenuItem>(*this, Keys(), ini, IDName);
}

void TbsDataSkinMainMenuItem::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinObject::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinMainMenuItem>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinMainMenuItem::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinObject::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinMainMenuItem>(infos, Keys());
    return infos;
}

void TbsDataSkinMainMenuItem::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
