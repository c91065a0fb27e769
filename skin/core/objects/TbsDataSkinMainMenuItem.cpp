/*
 * Ties the text keys of a main menu item's skin section to the fields of the class. A row names
 * the key, the kind of value, the member that holds it and a default, so a new setting needs both
 * a field in the class and a row here.
 */
#include "skin/core/objects/TbsDataSkinMainMenuItem.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinMainMenuItem>> TbsDataSkinMainMenuItem::Keys() {
    using C = TbsDataSkinMainMenuItem;
    using K = SkinValueKind;
    // The value kind has to fit the type of the member in the same row, for example Integer with
    // an int.
    static const SkinKey<C> keys[] = {
        {u"downrect", K::Rectangle, &C::DownRect, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0},
        {u"downfontcolor", K::Colour, &C::DownFontColor, 0},
        {u"unenabledfontColor", K::Colour, &C::UnEnabledFontColor, 0},
        {u"textrect", K::Rectangle, &C::TextRct, cl::TRect{}},
        {u"itemleftoffset", K::Integer, &C::ItemLO, 0},
        {u"itemrightoffset", K::Integer, &C::ItemRO, 0},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false},
        {u"animateskinrect", K::Rectangle, &C::AnimateSkinRect, cl::TRect{}},
        {u"framecount", K::Integer, &C::FrameCount, 0},
        {u"animateinterval", K::Integer, &C::AnimateInterval, 25},
        {u"inactiveanimation", K::Boolean, &C::InActiveAnimation, false},
    };
    // The table has static storage, so the returned span stays valid after the call.
    return keys;
}

} // namespace skincore
