// Skin control element (kind "scrollbox"): a scroll box frame with an optional background picture.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

class TbsDataSkinScrollBoxControl : public KeyedElement<TbsDataSkinScrollBoxControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"scrollbox"; }

    int BGPictureIndex = -1;

    static std::span<const SkinKey<TbsDataSkinScrollBoxControl>> Keys();
};

} // namespace skincore
