#include "skin/core/objects/TbsDataSkinMenuItem.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinMenuItem>> TbsDataSkinMenuItem::Keys() {
    using C = TbsDataSkinMenuItem;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"dividerrect", K::Rectangle, &C::DividerRect, cl::TRect{}, cl::TRect{}},
        {u"dividerleftoffset", K::Integer, &C::DividerLO, 0, 0},
        {u"dividerrightoffset", K::Integer, &C::DividerRO, 0, 0},
        {u"itemleftoffset", K::Integer, &C::ItemLO, 0, 0},
        {u"itemrightoffset", K::Integer, &C::ItemRO, 0, 0},
        {u"fontname", K::String, &C::FontName, cl::ustring(), cl::ustring(u"Arial")},
        {u"fontheight", K::Integer, &C::FontHeight, 0, 14},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"unenabledfontcolor", K::Colour, &C::UnEnabledFontColor, 0, 0},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0, 0},
        {u"textrect", K::Rectangle, &C::TextRct, cl::TRect{}, cl::TRect{}},
        {u"imagerect", K::Rectangle, &C::ImageRct, cl::TRect{}, cl::TRect{}},
        {u"useimagecolor", K::Boolean, &C::UseImageColor, false, false},
        {u"imagecolor", K::Colour, &C::ImageColor, 0, 0},
        {u"activeimagecolor", K::Colour, &C::ActiveImageColor, 0, 0},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false, false},
        {u"dividerstretcheffect", K::Boolean, &C::DividerStretchEffect, false, false},
        {u"inactivestretcheffect", K::Boolean, &C::InActiveStretchEffect, false, false},
        {u"animateskinrect", K::Rectangle, &C::AnimateSkinRect, cl::TRect{}, cl::TRect{}},
        {u"framecount", K::Integer, &C::FrameCount, 0, 0},
        {u"animateinterval", K::Integer, &C::AnimateInterval, 0, 25},
        {u"inactiveanimation", K::Boolean, &C::InActiveAnimation, false, false},
        {u"inactivetransparent", K::Boolean, &C::InActiveTransparent, false, false},
        {u"checkimagerect", K::Rectangle, &C::CheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"activecheckimagerect", K::Rectangle, &C::ActiveCheckImageRect, cl::TRect{}, cl::TRect{}},
        {u"radioimagerect", K::Rectangle, &C::RadioImageRect, cl::TRect{}, cl::TRect{}},
        {u"activeradioimagerect", K::Rectangle, &C::ActiveRadioImageRect, cl::TRect{}, cl::TRect{}},
        {u"arrowimagerect", K::Rectangle, &C::ArrowImageRect, cl::TRect{}, cl::TRect{}},
        {u"activearrowimagerect", K::Rectangle, &C::ActiveArrowImageRect, cl::TRect{}, cl::TRect{}},
    };
    return keys;
}

TbsDataSkinMenuItem::TbsDataSkinMenuItem(cl::ustring idName) : TbsDataSkinObject(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinMenuItem>(*this, Keys());
}

void TbsDataSkinMenuItem::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinObject::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinMenuItem>(*this, Keys(), ini, IDName);
    // An active mark without a picture of its own shows the normal one.
    if (ActiveCheckImageRect.IsEmpty()) ActiveCheckImageRect = CheckImageRect;
    if (ActiveRadioImageRect.IsEmpty()) ActiveRadioImageRect = RadioImageRect;
    if (ActiveArrowImageRect.IsEmpty()) ActiveArrowImageRect = ArrowImageRect;
}

void TbsDataSkinMenuItem::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinObject::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinMenuItem>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinMenuItem::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinObject::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinMenuItem>(infos, Keys());
    return infos;
}

void TbsDataSkinMenuItem::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
