// Skin control element (kind "trackbar"): track bars.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// Its fields and the rows of Keys() match one for one, so a new field needs a row there as well.
class TbsDataSkinTrackBarControl : public KeyedElement<TbsDataSkinTrackBarControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"trackbar"; }

    cl::TRect ActiveSkinRect;
    cl::TRect TrackArea;
    cl::TRect ButtonRect;
    cl::TRect ActiveButtonRect;
    bool Vertical = false;
    bool ButtonTransparent = false;
    cl::TColor ButtonTransparentColor = 16711935;

    // One table serves all objects, as its rows hold pointers to members and not addresses inside
    // an instance.
    static std::span<const SkinKey<TbsDataSkinTrackBarControl>> Keys();
};

} // namespace skincore
