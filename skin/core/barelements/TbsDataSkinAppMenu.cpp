#include "skin/core/barelements/TbsDataSkinAppMenu.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinAppMenu>> TbsDataSkinAppMenu::Keys() {
    using C = TbsDataSkinAppMenu;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1, -1},
        {u"bgstretcheffect", K::Boolean, &C::BGStretchEffect, false, false},
        {u"itemrect", K::Rectangle, &C::ItemRect, cl::TRect{}, cl::TRect{}},
        {u"pageitemrect", K::Rectangle, &C::PageItemRect, cl::TRect{}, cl::TRect{}},
        {u"pageitemactiverect", K::Rectangle, &C::PageItemActiveRect, cl::TRect{}, cl::TRect{}},
        {u"itemoffset1", K::Integer, &C::ItemOffset1, 0, 3},
        {u"itemoffset2", K::Integer, &C::ItemOffset2, 0, 3},
        {u"pageitemoffset1", K::Integer, &C::PageItemOffset1, 0, 10},
        {u"pageitemoffset2", K::Integer, &C::PageItemOffset2, 0, 10},
        {u"pageoffset", K::Integer, &C::PageOffset, 0, 0},
        {u"fontname", K::String, &C::FontName, cl::ustring(), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 0, 14},
        {u"fontpageheight", K::Integer, &C::FontPageHeight, 0, 16},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"disabledfontcolor", K::Colour, &C::DisabledFontColor, 0, 0},
        {u"fontpagecolor", K::Colour, &C::FontPageColor, 0, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0, 0},
        {u"activefontpagecolor", K::Colour, &C::ActiveFontPageColor, 0, 0},
        {u"gripperrect", K::Rectangle, &C::GripperRect, cl::TRect{}, cl::TRect{}},
        {u"grippertransparentcolor", K::Colour, &C::GripperTransparentColor, 0, 0},
        {u"toplinerect", K::Rectangle, &C::TopLineRect, cl::TRect{}, cl::TRect{}},
        {u"toplineoffset1", K::Integer, &C::TopLineOffset1, 0, 0},
        {u"toplineoffset2", K::Integer, &C::TopLineOffset2, 0, 0},
    };
    return keys;
}

TbsDataSkinAppMenu::TbsDataSkinAppMenu(cl::ustring idName) : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinAppMenu>(*this, Keys());
}

void TbsDataSkinAppMenu::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinAppMenu>(*this, Keys(), ini, IDName);
}

void TbsDataSkinAppMenu::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinAppMenu>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinAppMenu::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinAppMenu>(infos, Keys());
    return infos;
}

void TbsDataSkinAppMenu::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
