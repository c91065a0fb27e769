// Skin control element (kind "controlbar"): the control bar.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// Holds the control bar's skin values, for its items and its grips, in public members that the
// table from Keys points to.
class TbsDataSkinControlBar : public KeyedElement<TbsDataSkinControlBar, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"controlbar"; }

    cl::TRect ItemRect;
    int BGPictureIndex = -1;
    cl::TRect HGripRect;
    cl::TRect VGripRect;
    int GripOffset1 = 0;
    int GripOffset2 = 0;
    bool ItemStretchEffect = false;
    // Starts at 0, as does the next, while the table's default for both is 3.
    int ItemOffset1 = 0;
    int ItemOffset2 = 0;
    // A flag of its own is needed because 0 is itself a colour, black, and could not mean that
    // none is set.
    bool ItemTransparent = false;
    cl::TColor ItemTransparentColor = 0;
    bool GripTransparent = false;
    cl::TColor GripTransparentColor = 0;

    static std::span<const SkinKey<TbsDataSkinControlBar>> Keys();
};

} // namespace skincore
