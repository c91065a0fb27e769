#include "skin/core/listelements/TbsDataSkinEditControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinEditControl>> TbsDataSkinEditControl::Keys() {
    using C = TbsDataSkinEditControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 12, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"disabledfontcolor", K::Colour, &C::DisabledFontColor, 0, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0, 0},
        {u"buttonrect", K::Rectangle, &C::ButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activebuttonrect", K::Rectangle, &C::ActiveButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"unenabledbuttonrect", K::Rectangle, &C::UnEnabledButtonRect, cl::TRect{}, cl::TRect{}},
    };
    return keys;
}

TbsDataSkinEditControl::TbsDataSkinEditControl(cl::ustring idName) : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinEditControl>(*this, Keys());
}

void TbsDataSkinEditControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinEditControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinEditControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinEditControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinEditControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinEditControl>(infos, Keys());
    return infos;
}

void TbsDataSkinEditControl::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
