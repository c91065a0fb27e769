/*
 * Loads, saves and lists a label's keys, each time handling the inherited part first and then the
 * font rows of Keys().
 */
#include "skin/core/elements/TbsDataSkinLabelControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinLabelControl>> TbsDataSkinLabelControl::Keys() {
    using C = TbsDataSkinLabelControl;
    using K = SkinValueKind;
    // The last two values are for a new object and for an absent key: fontheight is 12 before
    // loading and 14 when the section lacks it.
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 12, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
    };
    return keys;
}

TbsDataSkinLabelControl::TbsDataSkinLabelControl(cl::ustring idName) : TbsDataSkinCustomControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinLabelControl>(*this, Keys());
}

void TbsDataSkinLabelControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinCustomControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinLabelControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinLabelControl::SaveToFile(cl::CustomIniFile& ini) {
    // This has to come first: the base chain erases the section, which would wipe the label's keys
    // if they were already written.
    TbsDataSkinCustomControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinLabelControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinLabelControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinCustomControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinLabelControl>(infos, Keys());
    return infos;
}

void TbsDataSkinLabelControl::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    // The correction adds to the present height, so calls accumulate: 14 with -2 applied twice
    // gives 10.
    FontHeight += heightCorrection;
}
