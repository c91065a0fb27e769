/*
 * Builds the tab control element's table from several parts. The rows for the nine-piece cut come
 * from a shared helper in three groups, and the element's own rows are split into arrays so that
 * those groups can be set between them. On the first call all parts are joined into one vector,
 * and later calls return a view of it.
 */
#include "skin/core/barelements/TbsDataSkinTabControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

// The returned span stays valid because the vector is static and is not altered after it is built;
// adding to it later could move the rows and leave earlier spans dangling.
std::span<const SkinKey<TbsDataSkinTabControl>> TbsDataSkinTabControl::Keys() {
    using C = TbsDataSkinTabControl;
    using K = SkinValueKind;
    static const SkinKey<C> tabs[] = {
        {u"tabrect", K::Rectangle, &C::TabRect, cl::TRect{}},
        {u"activetabrect", K::Rectangle, &C::ActiveTabRect, cl::TRect{}},
        {u"focustabrect", K::Rectangle, &C::FocusTabRect, cl::TRect{}},
        {u"mouseintabrect", K::Rectangle, &C::MouseInTabRect, cl::TRect{}},
    };
    // A single row needs an array of its own because the client rectangle and corner groups stand
    // on either side of it in the joined table.
    static const SkinKey<C> tabsBackground[] = {
        {u"tabsbgrect", K::Rectangle, &C::TabsBGRect, cl::TRect{}},
    };
    // Active, focused and hovered tabs have only a font colour of their own; name, style and
    // height are shared by every state.
    static const SkinKey<C> tabText[] = {
        {u"tableftoffset", K::Integer, &C::TabLeftOffset, 0},
        {u"tabrightoffset", K::Integer, &C::TabRightOffset, 0},
        {u"fontname", K::String, &C::FontName, cl::ustring(u"Arial")},
        {u"fontstyle", K::FontStyles, &C::FontStyle, cl::TFontStyles{}},
        {u"fontheight", K::Integer, &C::FontHeight, 14},
        {u"fontcolor", K::Colour, &C::FontColor, 0},
        {u"activefontcolor", K::Colour, &C::ActiveFontColor, 0},
        {u"focusfontcolor", K::Colour, &C::FocusFontColor, 0},
        {u"mouseinfontcolor", K::Colour, &C::MouseInFontColor, 0},
        {u"updown", K::String, &C::UpDown, cl::ustring()},
        {u"bgpictureindex", K::PictureIndex, &C::BGPictureIndex, -1},
        {u"tabstretcheffect", K::Boolean, &C::TabStretchEffect, false},
        {u"showfocus", K::Boolean, &C::ShowFocus, false},
        {u"focusoffsetx", K::Integer, &C::FocusOffsetX, 0},
        {u"focusoffsety", K::Integer, &C::FocusOffsetY, 0},
    };
    // The close button and the MDI buttons each have rectangles for the normal, active and down
    // states. The MDI buttons share one transparent flag and colour, separate from those of the
    // close button.
    static const SkinKey<C> buttons[] = {
        {u"closebuttonrect", K::Rectangle, &C::CloseButtonRect, cl::TRect{}},
        {u"closebuttonactiverect", K::Rectangle, &C::CloseButtonActiveRect, cl::TRect{}},
        {u"closebuttondownrect", K::Rectangle, &C::CloseButtonDownRect, cl::TRect{}},
        {u"buttontransparent", K::Boolean, &C::ButtonTransparent, false},
        {u"buttontransparentcolor", K::Colour, &C::ButtonTransparentColor, 0},
        {u"dividerrect", K::Rectangle, &C::DividerRect, cl::TRect{}},
        {u"dividertransparent", K::Boolean, &C::DividerTransparent, false},
        {u"dividertransparentcolor", K::Colour, &C::DividerTransparentColor, 0},
        {u"tableftbottomactiverect", K::Rectangle, &C::TabLeftBottomActiveRect, cl::TRect{}},
        {u"tableftbottomfocusrect", K::Rectangle, &C::TabLeftBottomFocusRect, cl::TRect{}},
        {u"mdicloserect", K::Rectangle, &C::MDICloseRect, cl::TRect{}},
        {u"mdicloseactiverect", K::Rectangle, &C::MDICloseActiveRect, cl::TRect{}},
        {u"mdiclosedownrect", K::Rectangle, &C::MDICloseDownRect, cl::TRect{}},
        {u"mdirestorerect", K::Rectangle, &C::MDIRestoreRect, cl::TRect{}},
        {u"mdirestoreactiverect", K::Rectangle, &C::MDIRestoreActiveRect, cl::TRect{}},
        {u"mdirestoredownrect", K::Rectangle, &C::MDIRestoreDownRect, cl::TRect{}},
        {u"mdiminrect", K::Rectangle, &C::MDIMinRect, cl::TRect{}},
        {u"mdiminactiverect", K::Rectangle, &C::MDIMinActiveRect, cl::TRect{}},
        {u"mdimindownrect", K::Rectangle, &C::MDIMinDownRect, cl::TRect{}},
        {u"mdibuttonstransparent", K::Boolean, &C::MDIButtonsTransparent, false},
        {u"mdibuttonstransparentcolor", K::Colour, &C::MDIButtonsTransparentColor, 0},
    };
    // Makes the rows of one group, with pointers into this class's Cut member. It runs only while
    // the vector below is being built.
    const auto cut = [](NinePieceRows rows) { return NinePieceCutKeys<C, &C::Cut>(rows); };
    using enum NinePieceRows;
    // The vector holds its rows by value, which matters because the arrays made by cut are
    // temporaries that end with this statement. The list order is the order of the finished table.
    // The enumerators are declared in this block and hide class members of the same name, so
    // ClientRect here means the row group.
    static const std::vector<SkinKey<C>> keys =
        JoinSkinKeys<C>({tabs, cut(ClientRect), tabsBackground, cut(Corners), tabText, cut(Stretching), buttons});
    return keys;
}

} // namespace skincore
