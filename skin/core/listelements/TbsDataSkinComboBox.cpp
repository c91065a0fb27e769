#include "skin/core/listelements/TbsDataSkinComboBox.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinComboBox>> TbsDataSkinComboBox::Keys() {
    using C = TbsDataSkinComboBox;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"itemrect", K::Rectangle, &C::SItemRect, cl::TRect{}, cl::TRect{}},
        {u"activeitemrect", K::Rectangle, &C::ActiveItemRect, cl::TRect{}, cl::TRect{}},
        {u"focusitemrect", K::Rectangle, &C::FocusItemRect, cl::TRect{}, cl::TRect{}},
        {u"itemleftoffset", K::Integer, &C::ItemLeftOffset, 0, 0},
        {u"itemrightoffset", K::Integer, &C::ItemRightOffset, 0, 0},
        {u"itemtextrect", K::Rectangle, &C::ItemTextRect, cl::TRect{}, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"focusfontcolor", K::Colour, &C::FocusFontColor, 0, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0, 0},
        {u"buttonrect", K::Rectangle, &C::ButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activebuttonrect", K::Rectangle, &C::ActiveButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"unenabledbuttonrect", K::Rectangle, &C::UnEnabledButtonRect, cl::TRect{}, cl::TRect{}},
        {u"itemstretcheffect", K::Boolean, &C::ItemStretchEffect, false, false},
        {u"focusitemstretcheffect", K::Boolean, &C::FocusItemStretchEffect, false, false},
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}, cl::TRect{}},
        {u"listboxname", K::String, &C::ListBoxName, cl::ustring(), cl::ustring()},
        {u"showfocus", K::Boolean, &C::ShowFocus, false, false},
    };
    return keys;
}

TbsDataSkinComboBox::TbsDataSkinComboBox(cl::ustring idName) : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinComboBox>(*this, Keys());
}

void TbsDataSkinComboBox::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinComboBox>(*this, Keys(), ini, IDName);
}

void TbsDataSkinComboBox::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinComboBox>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinComboBox::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinComboBox>(infos, Keys());
    return infos;
}

void TbsDataSkinComboBox::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
