// The base of every skin object element (caption, caption buttons, menu items): a plain data object
// named by its IDName, reading the section of that name.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/SkinElement.h"

#include <span>

namespace skincore {

class TbsDataSkinObject : public KeyedElement<TbsDataSkinObject, SkinElement> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring Hint;
    bool SkinRectInAPicture = false;
    cl::TRect SkinRect;
    cl::TRect ActiveSkinRect;
    int ActivePictureIndex = -1;
    int ActiveMaskPictureIndex = -1;
    cl::TRect InActiveSkinRect;
    bool Morphing = false;
    TbsMorphKind MorphKind = mkDefault;
    int GlowLayerPictureIndex = -1;
    int GlowLayerMaskPictureIndex = -1;
    int GlowLayerOffsetX = 0;
    int GlowLayerOffsetY = 0;
    int GlowLayerAlphaBlendValue = 255;

    static std::span<const SkinKey<TbsDataSkinObject>> Keys();
};

} // namespace skincore
