/*
 * Runs the rich edit element from one key table: the constructor applies its initial values, and
 * loading, saving and key listing pass the same table to helper functions.
 */
#include "skin/core/listelements/TbsDataSkinRichEdit.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinRichEdit>> TbsDataSkinRichEdit::Keys() {
    using C = TbsDataSkinRichEdit;
    using K = SkinValueKind;
    // Rows here carry two values after the member; for bgcolor they differ, 16777215 and then 0.
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"bgcolor", K::Colour, &C::BGColor, 16777215, 0},
    };
    return keys;
}

TbsDataSkinRichEdit::TbsDataSkinRichEdit(cl::ustring idName) : TbsDataSkinControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinRichEdit>(*this, Keys());
}

void TbsDataSkinRichEdit::LoadFromFile(const cl::CustomIniFile& ini) {
    // The base goes first here, as in SaveToFile and KeyInfos, so this class's keys follow those
    // of the base.
    TbsDataSkinControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinRichEdit>(*this, Keys(), ini, IDName);
}

void TbsDataSkinRichEdit::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinRichEdit>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinRichEdit::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinRichEdit>(infos, Keys());
    return infos;
}

void TbsDataSkinRichEdit::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    // The correction is added to the current height, so repeated calls accumulate: 14 with a
    // correction of 2 gives 16, then 18.
    FontHeight += heightCorrection;
}
