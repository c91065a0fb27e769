// Skin control element (kind "slider"): sliders with a ruler.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"

namespace skincore {

// Holds the slider's skin values: paired rectangles for the two directions, and an edge size and
// colours that both directions share.
class TbsDataSkinSlider : public KeyedElement<TbsDataSkinSlider, TbsDataSkinControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"slider"; }

    cl::TRect HRulerRect;
    cl::TRect HThumbRect;
    cl::TRect VRulerRect;
    cl::TRect VThumbRect;
    int EdgeSize = 0;
    cl::TColor BGColor = 0;
    cl::TColor PointsColor = 0;

    static std::span<const SkinKey<TbsDataSkinSlider>> Keys();
};

} // namespace skincore
