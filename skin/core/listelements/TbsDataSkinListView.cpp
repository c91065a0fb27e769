#include "skin/core/listelements/TbsDataSkinListView.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinListView>> TbsDataSkinListView::Keys() {
    using C = TbsDataSkinListView;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"bgcolor", K::Colour, &C::BGColor, 16777215, 0},
    };
    return keys;
}

TbsDataSkinListView::TbsDataSkinListView(cl::ustring idName) : TbsDataSkinControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinListView>(*this, Keys());
}

void TbsDataSkinListView::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinListView>(*this, Keys(), ini, IDName);
}

void TbsDataSkinListView::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinListView>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinListView::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinListView>(infos, Keys());
    return infos;
}

void TbsDataSkinListView::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
