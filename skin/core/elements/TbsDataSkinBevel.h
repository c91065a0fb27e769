// Skin control element (kind "bevel"): the two colours of a bevel line.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"

namespace skincore {

class TbsDataSkinBevel : public KeyedElement<TbsDataSkinBevel, TbsDataSkinControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"bevel"; }

    cl::TColor LightColor = 0;
    cl::TColor DarkColor = 0;

    static std::span<const SkinKey<TbsDataSkinBevel>> Keys();
};

} // namespace skincore
