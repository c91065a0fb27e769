#include "skin/core/listelements/TbsDataSkinTreeView.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinTreeView>> TbsDataSkinTreeView::Keys() {
    using C = TbsDataSkinTreeView;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"bgcolor", K::Colour, &C::BGColor, 16777215, 0},
        {u"expandimagerect", K::Rectangle, &C::ExpandImageRect, cl::TRect{}, cl::TRect{}},
        {u"noexpandimagerect", K::Rectangle, &C::NoExpandImageRect, cl::TRect{}, cl::TRect{}},
    };
    return keys;
}

TbsDataSkinTreeView::TbsDataSkinTreeView(cl::ustring idName) : TbsDataSkinControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinTreeView>(*this, Keys());
}

void TbsDataSkinTreeView::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinTreeView>(*this, Keys(), ini, IDName);
}

void TbsDataSkinTreeView::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinTreeView>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinTreeView::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinTreeView>(infos, Keys());
    return infos;
}

void TbsDataSkinTreeView::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
}
