/*
 * Describes the combo box element as rows that bind an INI key to a field, a value kind and a
 * default. Loading and saving walk these rows in order, so a field without a row is neither read
 * nor written.
 */
#include "skin/core/listelements/TbsDataSkinComboBox.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinComboBox>> TbsDataSkinComboBox::Keys() {
    using C = TbsDataSkinComboBox;
    using K = SkinValueKind;
    // Static because the returned span only points at the rows. Each default must have the type of
    // its kind, which is why the font name is built as a cl::ustring and the numbers are plain
    // ints. ChangeSkinFonts finds font rows by the key endings "fontname" and "fontheight", so
    // renaming such a key would leave its field out of font changes.
    static const SkinKey<C> keys[] = {
        {u"itemrect", K::Rectangle, &C::SItemRect, cl::TRect{}},
        {u"activeitemrect", K::Rectangle, &C::ActiveItemRect, cl::TRect{}},
        {u"focusitemrect", K::Rectangle, &C::FocusItemRect, cl::TRect{}},
        {u"itemleftoffset", K::Integer, &C::ItemLeftOffset, 0},
        {u"itemrightoffset", K::Integer, &C::ItemRightOffset, 0},
        {u"itemtextrect", K::Rectangle, &C::ItemTextRect, cl::TRect{}},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"focusfontcolor", K::Colour, &C::FocusFontColor, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0},
        {u"buttonrect", K::Rectangle, &C::ButtonRect, cl::TRect{}},
        {u"activebuttonrect", K::Rectangle, &C::ActiveButtonRect, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}},
        {u"unenabledbuttonrect", K::Rectangle, &C::UnEnabledButtonRect, cl::TRect{}},
        {u"itemstretcheffect", K::Boolean, &C::ItemStretchEffect, false},
        {u"focusitemstretcheffect", K::Boolean, &C::FocusItemStretchEffect, false},
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}},
        {u"listboxname", K::String, &C::ListBoxName, cl::ustring()},
        {u"showfocus", K::Boolean, &C::ShowFocus, false},
    };
    return keys;
}

} // namespace skincore
