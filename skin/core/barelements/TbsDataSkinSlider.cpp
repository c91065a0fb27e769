/*
 * Ties the slider element's key words to its members; ruler and thumb have one rectangle for each
 * direction, h and v.
 */
#include "skin/core/barelements/TbsDataSkinSlider.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinSlider>> TbsDataSkinSlider::Keys() {
    using C = TbsDataSkinSlider;
    using K = SkinValueKind;
    // The defaults equal the members' initial values, so a skin that names no rectangle leaves it
    // empty.
    static const SkinKey<C> keys[] = {
        {u"hrulerrect", K::Rectangle, &C::HRulerRect, cl::TRect{}},
        {u"hthumbrect", K::Rectangle, &C::HThumbRect, cl::TRect{}},
        {u"vrulerrect", K::Rectangle, &C::VRulerRect, cl::TRect{}},
        {u"vthumbrect", K::Rectangle, &C::VThumbRect, cl::TRect{}},
        {u"edgesize", K::Integer, &C::EdgeSize, 0},
        {u"bgcolor", K::Colour, &C::BGColor, 0},
        {u"pointscolor", K::Colour, &C::PointsColor, 0},
    };
    return keys;
}

} // namespace skincore
