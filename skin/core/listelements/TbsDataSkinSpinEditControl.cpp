#include "skin/core/listelements/TbsDataSkinSpinEditControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinSpinEditControl>> TbsDataSkinSpinEditControl::Keys() {
    using C = TbsDataSkinSpinEditControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 12, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0, 0},
        {u"disabledfontcolor", K::Colour, &C::DisabledFontColor, 0, 0},
        {u"upbuttonrect", K::Rectangle, &C::UpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activeupbuttonrect", K::Rectangle, &C::ActiveUpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downupbuttonrect", K::Rectangle, &C::DownUpButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"activedownbuttonrect", K::Rectangle, &C::ActiveDownButtonRect, cl::TRect{}, cl::TRect{}},
        {u"downdownbuttonrect", K::Rectangle, &C::DownDownButtonRect, cl::TRect{}, cl::TRect{}},
    };
    return keys;
}

TbsDataSkinSpinEditControl::TbsDataSkinSpinEditControl(cl::ustring idName)
    : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinSpinEditControl>(*this, Keys());
}

void TbsDataSkinSpinEditControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinSpinEditControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinSpinEditControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinSpinEditControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinSpinEditControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinSpinEditControl>(infos, Keys());
    return infos;
}

void TbsDataSkinSpinEditControl::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
