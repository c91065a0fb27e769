// Skin control element (kind "menubutton"): a button with a drop-down part.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

namespace skincore {

class TbsDataSkinMenuButtonControl : public KeyedElement<TbsDataSkinMenuButtonControl, TbsDataSkinButtonControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"menubutton"; }

    cl::TRect TrackButtonRect;

    static std::span<const SkinKey<TbsDataSkinMenuButtonControl>> Keys();
};

} // namespace skincore
