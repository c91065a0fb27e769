/*
 * Lists the settings shared by skin objects: hint, picture rectangles, morphing and the glow
 * layer. Derived elements add tables of their own for their extra fields.
 */
#include "skin/core/objects/TbsDataSkinObject.h"

namespace skincore {

std::span<const SkinKey<TbsDataSkinObject>> TbsDataSkinObject::Keys() {
    using C = TbsDataSkinObject;
    using K = SkinValueKind;
    // The defaults repeat the member initializers in the class, such as -1 for a picture index and
    // 255 for the glow layer's alpha. Change them together: a derived class that does not read
    // these keys keeps the initializers instead.
    static const SkinKey<C> keys[] = {
        {u"hint", K::String, &C::Hint, cl::ustring()},
        {u"skinrectinapicture", K::Boolean, &C::SkinRectInAPicture, false},
        {u"skinrect", K::Rectangle, &C::SkinRect, cl::TRect{}},
        {u"activeskinrect", K::Rectangle, &C::ActiveSkinRect, cl::TRect{}},
        {u"activepictureindex", K::PictureIndex, &C::ActivePictureIndex, -1},
        {u"activemaskpictureindex", K::PictureIndex, &C::ActiveMaskPictureIndex, -1},
        {u"inactiveskinrect", K::Rectangle, &C::InActiveSkinRect, cl::TRect{}},
        {u"morphing", K::Boolean, &C::Morphing, false},
        {u"morphkind", K::MorphKind, &C::MorphKind, mkDefault},
        {u"glowlayerpictureindex", K::PictureIndex, &C::GlowLayerPictureIndex, -1},
        {u"glowlayermaskpictureindex", K::PictureIndex, &C::GlowLayerMaskPictureIndex, -1},
        {u"glowlayeroffsetx", K::Integer, &C::GlowLayerOffsetX, 0},
        {u"glowlayeroffsety", K::Integer, &C::GlowLayerOffsetY, 0},
        {u"glowlayeralphablendvalue", K::Integer, &C::GlowLayerAlphaBlendValue, 255},
    };
    // Static storage keeps the span usable for the life of the program.
    return keys;
}

} // namespace skincore
