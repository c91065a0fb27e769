#include "skin/core/barelements/TbsDataSkinGridControl.h"

#include "classlib/io/CustomIniFile.h"

std::span<const SkinKey<TbsDataSkinGridControl>> TbsDataSkinGridControl::Keys() {
    using C = TbsDataSkinGridControl;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"fixedcellrect", K::Rectangle, &C::FixedCellRect, cl::TRect{}, cl::TRect{}},
        {u"selectcellrect", K::Rectangle, &C::SelectCellRect, cl::TRect{}, cl::TRect{}},
        {u"focuscellrect", K::Rectangle, &C::FocusCellRect, cl::TRect{}, cl::TRect{}},
        {u"fixedcellleftoffset", K::Integer, &C::FixedCellLeftOffset, 0, 0},
        {u"fixedcellrightoffset", K::Integer, &C::FixedCellRightOffset, 0, 0},
        {u"fixedcelltextrect", K::Rectangle, &C::FixedCellTextRect, cl::TRect{}, cl::TRect{}},
        {u"cellleftoffset", K::Integer, &C::CellLeftOffset, 0, 0},
        {u"cellrightoffset", K::Integer, &C::CellRightOffset, 0, 0},
        {u"celltextrect", K::Rectangle, &C::CellTextRect, cl::TRect{}, cl::TRect{}},
        {u"linescolor", K::Colour, &C::LinesColor, 0, 0},
        {u"bgcolor", K::Colour, &C::BGColor, 0, 0},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0, 0},
        {u"selectfontcolor", K::Colour, &C::SelectFontColor, 0, 0},
        {u"focusfontcolor", K::Colour, &C::FocusFontColor, 0, 0},
        {u"fixedfontname", K::String, &C::FixedFontName, cl::ustring(u"Arial"), cl::ustring(u"Arial")},
        {u"fixedfontstyle", K::FontStyles, &C::FixedFontStyle, cl::TFontStyles{}, cl::TFontStyles{}},
        {u"fixedfontheight", K::Integer, &C::FixedFontHeight, 14, 14},
        {u"fixedfontcolor", K::Colour, &C::FixedFontColor, 0, 0},
        {u"fixedcellstretcheffect", K::Boolean, &C::FixedCellStretchEffect, false, false},
        {u"cellstretcheffect", K::Boolean, &C::CellStretchEffect, false, false},
        {u"showfocus", K::Boolean, &C::ShowFocus, false, false},
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1, -1},
    };
    return keys;
}

TbsDataSkinGridControl::TbsDataSkinGridControl(cl::ustring idName) : TbsDataSkinControl(std::move(idName)) {
    ApplyInitialValues<TbsDataSkinGridControl>(*this, Keys());
}

void TbsDataSkinGridControl::LoadFromFile(const cl::CustomIniFile& ini) {
    TbsDataSkinControl::LoadFromFile(ini);
    ReadSkinKeys<TbsDataSkinGridControl>(*this, Keys(), ini, IDName);
}

void TbsDataSkinGridControl::SaveToFile(cl::CustomIniFile& ini) {
    TbsDataSkinControl::SaveToFile(ini);
    WriteSkinKeys<TbsDataSkinGridControl>(*this, Keys(), ini, IDName);
}

std::vector<SkinKeyInfo> TbsDataSkinGridControl::KeyInfos() const {
    std::vector<SkinKeyInfo> infos = TbsDataSkinControl::KeyInfos();
    AppendSkinKeyInfos<TbsDataSkinGridControl>(infos, Keys());
    return infos;
}

void TbsDataSkinGridControl::ChangeFont(cl::ustring_view fontName, int heightCorrection) {
    FontName = fontName;
    FontHeight += heightCorrection;
    FixedFontName = fontName;
    FixedFontHeight += heightCorrection;
}
