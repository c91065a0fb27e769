/*
 * Ties the main menu bar element's key words to its members, with a value kind and a default for
 * each.
 */
#include "skin/core/barelements/TbsDataSkinMainMenuBar.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinMainMenuBar>> TbsDataSkinMainMenuBar::Keys() {
    using C = TbsDataSkinMainMenuBar;
    using K = SkinValueKind;
    // The menu bar item and the four buttons are read as strings, not rectangles, and default to
    // empty text. Both track mark colours use the colour kind although their members are declared
    // as int.
    static const SkinKey<C> keys[] = {
        {u"itemsrect", K::Rectangle, &C::ItemsRect, cl::TRect{}},
        {u"menubaritem", K::String, &C::MenuBarItem, cl::ustring()},
        {u"closebutton", K::String, &C::CloseButton, cl::ustring()},
        {u"maxbutton", K::String, &C::MaxButton, cl::ustring()},
        {u"minbutton", K::String, &C::MinButton, cl::ustring()},
        {u"sysmenubutton", K::String, &C::SysMenuButton, cl::ustring()},
        {u"trackmarkcolor", K::Colour, &C::TrackMarkColor, 0},
        {u"trackmarkactivecolor", K::Colour, &C::TrackMarkActiveColor, 0},
        {u"stretcheffect", K::Boolean, &C::StretchEffect, false},
        {u"itemtransparent", K::Boolean, &C::ItemTransparent, false},
    };
    return keys;
}

} // namespace skincore
