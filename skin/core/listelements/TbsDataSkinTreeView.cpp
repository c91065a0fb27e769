/*
 * Maps a tree view's font, background and node button keys to its members through one static
 * table.
 */
#include "skin/core/listelements/TbsDataSkinTreeView.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinTreeView>> TbsDataSkinTreeView::Keys() {
    using C = TbsDataSkinTreeView;
    using K = SkinValueKind;
    // The two image rectangles are stored separately, so a skin can place the expand and no-expand
    // pictures anywhere, not necessarily side by side.
    static const SkinKey<C> keys[] = {
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"bgcolor", K::Colour, &C::BGColor, 0},
        {u"expandimagerect", K::Rectangle, &C::ExpandImageRect, cl::TRect{}},
        {u"noexpandimagerect", K::Rectangle, &C::NoExpandImageRect, cl::TRect{}},
    };
    return keys;
}

} // namespace skincore
