/*
 * Ties the text keys of a list box's skin section to the members that hold their values. Each row
 * gives a key, a value kind, a pointer to member and a value of that member's type, so the element
 * is described as data. KeyedElement receives this class as a template argument and can therefore
 * reach the table through the static Keys(). A new setting needs both a member in the class and a
 * row here.
 */
#include "skin/core/listelements/TbsDataSkinListBox.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinListBox>> TbsDataSkinListBox::Keys() {
    using C = TbsDataSkinListBox;
    using K = SkinValueKind;
    // Built once, on the first call, and shared by each list box, because a pointer to member
    // names a field without naming an object. Key text need not mirror the member name: itemrect
    // fills SItemRect and bothhscrollbarname fills BothScrollBarName.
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
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0},
        {u"focusfontcolor", K::Colour, &C::FocusFontColor, 0},
        {u"captionrect", K::Rectangle, &C::CaptionRect, cl::TRect{}},
        {u"captionfontname", K::String, &C::CaptionFontName, cl::ustring(u"Arial")},
        {u"captionfontstyle", K::FontStyles, &C::CaptionFontStyle, cl::TFontStyles{}},
        {u"captionfontheight", K::Integer, &C::CaptionFontHeight, 14},
        {u"captionfontcolor", K::Colour, &C::CaptionFontColor, 0},
        {u"upbuttonrect", K::Rectangle, &C::UpButtonRect, cl::TRect{}},
        {u"activeupbuttonrect", K::Rectangle, &C::ActiveUpButtonRect, cl::TRect{}},
        {u"downupbuttonrect", K::Rectangle, &C::DownUpButtonRect, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}},
        {u"activedownbuttonrect", K::Rectangle, &C::ActiveDownButtonRect, cl::TRect{}},
        {u"downdownbuttonrect", K::Rectangle, &C::DownDownButtonRect, cl::TRect{}},
        {u"checkbuttonrect", K::Rectangle, &C::CheckButtonRect, cl::TRect{}},
        {u"activecheckbuttonrect", K::Rectangle, &C::ActiveCheckButtonRect, cl::TRect{}},
        {u"downcheckbuttonrect", K::Rectangle, &C::DownCheckButtonRect, cl::TRect{}},
        {u"hscrollbarname", K::String, &C::HScrollBarName, cl::ustring(u"hscrollbar")},
        {u"vscrollbarname", K::String, &C::VScrollBarName, cl::ustring(u"vscrollbar")},
        {u"bothhscrollbarname", K::String, &C::BothScrollBarName, cl::ustring(u"bothhscrollbar")},
        {u"showfocus", K::Boolean, &C::ShowFocus, false},
        {u"disabledbuttonsrect", K::Rectangle, &C::DisabledButtonsRect, cl::TRect{}},
        {u"buttonsarea", K::Rectangle, &C::ButtonsArea, cl::TRect{}},
    };
    // The span takes its length from the array, so an added row needs no separate count. It
    // outlives the call because the array is static; with a plain local it would dangle.
    return keys;
}

} // namespace skincore
