#include "skin/core/elements/TbsDataSkinStdLabelControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinStdLabelControl>> TbsDataSkinStdLabelControl::Keys() {
    using C = TbsDataSkinStdLabelControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 12, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 16711680, 16711680},
    };
    return keys;
}

TbsDataSkinStdLabelControl::TbsDataSkinStdLabelControl(cl::ustring idName) : TbsDataSkinControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinStdLabelControl>(*this, Keys());
}

void TbsDataSkinStdLabelControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinStdLabelControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinStdLabelControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinStdLabelControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinStdLabelControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinStdLabelControl>(infos, Keys());
    return infos;
}

void TbsDataSkinStdLabelControl::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
