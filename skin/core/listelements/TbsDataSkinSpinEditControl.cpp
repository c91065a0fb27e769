/*
 * Maps the skin keys of a spin edit to its members through one static table handed to the
 * KeyedElement base. The text has a single font with three colours, for the normal, active and
 * disabled states, and the two buttons have three rectangles each.
 */
#include "skin/core/listelements/TbsDataSkinSpinEditControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinSpinEditControl>> TbsDataSkinSpinEditControl::Keys() {
    using C = TbsDataSkinSpinEditControl;
    using K = SkinValueKind;
    // Kind and member type must agree in each row, for example K::Integer with the int FontHeight,
    // as the kind is what tells a reader of the table how to treat the text.
    static const SkinKey<C> keys[] = {
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0},
        {u"disabledfontcolor", K::Colour, &C::DisabledFontColor, 0},
        {u"upbuttonrect", K::Rectangle, &C::UpButtonRect, cl::TRect{}},
        {u"activeupbuttonrect", K::Rectangle, &C::ActiveUpButtonRect, cl::TRect{}},
        {u"downupbuttonrect", K::Rectangle, &C::DownUpButtonRect, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}},
        {u"activedownbuttonrect", K::Rectangle, &C::ActiveDownButtonRect, cl::TRect{}},
        {u"downdownbuttonrect", K::Rectangle, &C::DownDownButtonRect, cl::TRect{}},
    };
    return keys;
}

} // namespace skincore
