/*
 * Maps the five font and background keys of a list view to its members through one static table. A
 * new element starts with BGColor 16777215 from the header, whereas the bgcolor row here carries
 * 0.
 */
#include "skin/core/listelements/TbsDataSkinListView.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinListView>> TbsDataSkinListView::Keys() {
    using C = TbsDataSkinListView;
    using K = SkinValueKind;
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"bgcolor", K::Colour, &C::BGColor, 0},
    };
    return keys;
}

} // namespace skincore
