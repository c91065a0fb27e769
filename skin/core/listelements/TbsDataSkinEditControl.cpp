/*
 * Binds the edit element's INI keys to its fields, covering the text colours and fonts as well as
 * the four rectangles of a button.
 */
#include "skin/core/listelements/TbsDataSkinEditControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinEditControl>> TbsDataSkinEditControl::Keys() {
    using C = TbsDataSkinEditControl;
    using K = SkinValueKind;
    // The rows live for the whole run because callers receive only a span over them. Kind and
    // field type must match: a Rectangle row pointing at an int field would throw while loading.
    static const SkinKey<C> keys[] = {
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"disabledfontcolor", K::Colour, &C::DisabledFontColor, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0},
        {u"buttonrect", K::Rectangle, &C::ButtonRect, cl::TRect{}},
        {u"activebuttonrect", K::Rectangle, &C::ActiveButtonRect, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}},
        {u"unenabledbuttonrect", K::Rectangle, &C::UnEnabledButtonRect, cl::TRect{}},
    };
    return keys;
}

} // namespace skincore
