/*
 * Describes the application menu element as a table that ties key words to members of its class.
 * The class passes itself to KeyedElement as a template argument, which lets the base reach the
 * table through the type. A member added to the class has no key word until a row here names it.
 */
#include "skin/core/barelements/TbsDataSkinAppMenu.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

// The span points into a static array built on the first call, so it stays valid after the return.
std::span<const SkinKey<TbsDataSkinAppMenu>> TbsDataSkinAppMenu::Keys() {
    using C = TbsDataSkinAppMenu;
    using K = SkinValueKind;
    // A row holds key word, value kind, member and default, and the kind has to suit the member's
    // type. Several defaults differ from the members' initial values: the item offsets are 3 and
    // the page item offsets 10 here, but 0 in a new object.
    static const SkinKey<C> keys[] = {
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1},
        {u"bgstretcheffect", K::Boolean, &C::BGStretchEffect, false},
        {u"itemrect", K::Rectangle, &C::ItemRect, cl::TRect{}},
        {u"pageitemrect", K::Rectangle, &C::PageItemRect, cl::TRect{}},
        {u"pageitemactiverect", K::Rectangle, &C::PageItemActiveRect, cl::TRect{}},
        {u"itemoffset1", K::Integer, &C::ItemOffset1, 3},
        {u"itemoffset2", K::Integer, &C::ItemOffset2, 3},
        {u"pageitemoffset1", K::Integer, &C::PageItemOffset1, 10},
        {u"pageitemoffset2", K::Integer, &C::PageItemOffset2, 10},
        {u"pageoffset", K::Integer, &C::PageOffset, 0},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontpageheight", K::Integer, &C::FontPageHeight, 16},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"disabledfontcolor", K::Colour, &C::DisabledFontColor, 0},
        {u"fontpagecolor", K::Colour, &C::FontPageColor, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0},
        {u"activefontpagecolor", K::Colour, &C::ActiveFontPageColor, 0},
        {u"gripperrect", K::Rectangle, &C::GripperRect, cl::TRect{}},
        {u"grippertransparentcolor", K::Colour, &C::GripperTransparentColor, 0},
        {u"toplinerect", K::Rectangle, &C::TopLineRect, cl::TRect{}},
        {u"toplineoffset1", K::Integer, &C::TopLineOffset1, 0},
        {u"toplineoffset2", K::Integer, &C::TopLineOffset2, 0},
    };
    return keys;
}

} // namespace skincore
