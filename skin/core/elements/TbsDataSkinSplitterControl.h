// Skin control element (kind "splitter"): a splitter bar with a gripper picture.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

class TbsDataSkinSplitterControl : public KeyedElement<TbsDataSkinSplitterControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"splitter"; }

    cl::TRect GripperRect;
    bool GripperTransparent = false;
    cl::TColor GripperTransparentColor = 16711935;

    static std::span<const SkinKey<TbsDataSkinSplitterControl>> Keys();
};

} // namespace skincore
