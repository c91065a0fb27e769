/*
 * Ties the grid element's key words to its members. Ordinary and fixed cells are described
 * separately, each with text rectangle, side offsets, stretching and a complete font. Selected and
 * focused cells add only a rectangle and a font colour, so there are no keys for a font name,
 * style or height of their own.
 */
#include "skin/core/barelements/TbsDataSkinGridControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

// The span views a static array and owns nothing; callers can hold it without copying the rows.
std::span<const SkinKey<TbsDataSkinGridControl>> TbsDataSkinGridControl::Keys() {
    using C = TbsDataSkinGridControl;
    using K = SkinValueKind;
    // Defaults here must be kept in step with the initial values in the class, which they now
    // equal: Arial at height 14 for both fonts, -1 for the picture index, and zero, false or an
    // empty rectangle elsewhere.
    static const SkinKey<C> keys[] = {
        {u"fixedcellrect", K::Rectangle, &C::FixedCellRect, cl::TRect{}},
        {u"selectcellrect", K::Rectangle, &C::SelectCellRect, cl::TRect{}},
        {u"focuscellrect", K::Rectangle, &C::FocusCellRect, cl::TRect{}},
        {u"fixedcellleftoffset", K::Integer, &C::FixedCellLeftOffset, 0},
        {u"fixedcellrightoffset", K::Integer, &C::FixedCellRightOffset, 0},
        {u"fixedcelltextrect", K::Rectangle, &C::FixedCellTextRect, cl::TRect{}},
        {u"cellleftoffset", K::Integer, &C::CellLeftOffset, 0},
        {u"cellrightoffset", K::Integer, &C::CellRightOffset, 0},
        {u"celltextrect", K::Rectangle, &C::CellTextRect, cl::TRect{}},
        {u"linescolor", K::Colour, &C::LinesColor, 0},
        {u"bgcolor", K::Colour, &C::BGColor, 0},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"selectfontcolor", K::Colour, &C::SelectFontColor, 0},
        {u"focusfontcolor", K::Colour, &C::FocusFontColor, 0},
        {u"fixedfontname", K::String, &C::FixedFontName, cl::ustring(u"Arial")},
        {u"fixedfontstyle", K::FontStyles, &C::FixedFontStyle, cl::TFontStyles{}},
        {u"fixedfontheight", K::Integer, &C::FixedFontHeight, 14},
        {u"fixedfontcolor", K::Colour, &C::FixedFontColor, 0},
        {u"fixedcellstretcheffect", K::Boolean, &C::FixedCellStretchEffect, false},
        {u"cellstretcheffect", K::Boolean, &C::CellStretchEffect, false},
        {u"showfocus", K::Boolean, &C::ShowFocus, false},
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1},
    };
    return keys;
}

} // namespace skincore
