/*
 * Ties the track bar's skin key words to its fields: each row holds the word, the value kind, a
 * pointer to the member and a value of that member's type.
 */
#include "skin/core/barelements/TbsDataSkinTrackBarControl.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinTrackBarControl>> TbsDataSkinTrackBarControl::Keys() {
    using C = TbsDataSkinTrackBarControl;
    using K = SkinValueKind;
    // Static because the returned span only points at the array; an automatic one would be gone on
    // return.
    static const SkinKey<C> keys[] = {
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}},
        {u"trackarea", K::Rectangle, &C::TrackArea, cl::TRect{}},
        {u"buttonrect", K::Rectangle, &C::ButtonRect, cl::TRect{}},
        {u"activebuttonrect", K::Rectangle, &C::ActiveButtonRect, cl::TRect{}},
        {u"vertical", K::Boolean, &C::Vertical, false},
        {u"buttontransparent", K::Boolean, &C::ButtonTransparent, false},
        {u"buttontransparentcolor", K::Colour, &C::ButtonTransparentColor, 0},
    };
    return keys;
}

} // namespace skincore
