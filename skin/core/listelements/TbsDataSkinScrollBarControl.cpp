/*
 * Describes a scroll bar's skin settings as a static table from key text to member, which the
 * KeyedElement base can reach through Keys(). The rows cover the track, the two end buttons, the
 * thumb and the glyph. Buttons, thumb and glyph each have a plain, an active and a down rectangle,
 * so a change to one of these parts usually touches three rows.
 */
#include "skin/core/listelements/TbsDataSkinScrollBarControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinScrollBarControl>> TbsDataSkinScrollBarControl::Keys() {
    using C = TbsDataSkinScrollBarControl;
    using K = SkinValueKind;
    // In the button keys the leading word is the state and the rest names the button:
    // downupbuttonrect is the up button when down, and downdownbuttonrect is the down button when
    // down. Swapping the two would still compile, since both members are rectangles.
    static const SkinKey<C> keys[] = {
        {u"trackarea", K::Rectangle, &C::TrackArea, cl::TRect{}},
        {u"upbuttonrect", K::Rectangle, &C::UpButtonRect, cl::TRect{}},
        {u"activeupbuttonrect", K::Rectangle, &C::ActiveUpButtonRect, cl::TRect{}},
        {u"downupbuttonrect", K::Rectangle, &C::DownUpButtonRect, cl::TRect{}},
        {u"downbuttonrect", K::Rectangle, &C::DownButtonRect, cl::TRect{}},
        {u"activedownbuttonrect", K::Rectangle, &C::ActiveDownButtonRect, cl::TRect{}},
        {u"downdownbuttonrect", K::Rectangle, &C::DownDownButtonRect, cl::TRect{}},
        {u"thumbrect", K::Rectangle, &C::ThumbRect, cl::TRect{}},
        {u"activethumbrect", K::Rectangle, &C::ActiveThumbRect, cl::TRect{}},
        {u"downthumbrect", K::Rectangle, &C::DownThumbRect, cl::TRect{}},
        {u"thumboffset1", K::Integer, &C::ThumbOffset1, 0},
        {u"thumboffset2", K::Integer, &C::ThumbOffset2, 0},
        {u"glyphrect", K::Rectangle, &C::GlyphRect, cl::TRect{}},
        {u"activeglyphrect", K::Rectangle, &C::ActiveGlyphRect, cl::TRect{}},
        {u"downglyphrect", K::Rectangle, &C::DownGlyphRect, cl::TRect{}},
        {u"glyphtransparent", K::Boolean, &C::GlyphTransparent, false},
        {u"glyphtransparentcolor", K::Colour, &C::GlyphTransparentColor, 0},
        {u"thumbtransparent", K::Boolean, &C::ThumbTransparent, false},
        {u"thumbtransparentcolor", K::Colour, &C::ThumbTransparentColor, 0},
        {u"thumbstretcheffect", K::Boolean, &C::ThumbStretchEffect, false},
        {u"thumbminsize", K::Integer, &C::ThumbMinSize, 0},
        {u"thumbminpagesize", K::Integer, &C::ThumbMinPageSize, 0},
    };
    return keys;
}

} // namespace skincore
