// Skin control element (kind "gauge"): progress gauges.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// Holds the gauge's skin values in public members that the table from Keys fills in by pointer.
// The initial values repeat the table's defaults, with one exception, the transparent colour of
// the progress part.
class TbsDataSkinGaugeControl : public KeyedElement<TbsDataSkinGaugeControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"gauge"; }

    cl::TRect ProgressArea;
    cl::TRect ProgressRect;
    bool Vertical = false;
    int BeginOffset = 0;
    int EndOffset = 0;
    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    int FontHeight = 14;
    cl::TColor FontColor = 0;
    bool ProgressTransparent = false;
    // Starts at 16711935, while the table's default is 0, so an object whose keys were not read
    // differs here from one that took the defaults.
    cl::TColor ProgressTransparentColor = 16711935;
    bool ProgressStretch = false;
    cl::TRect AnimationSkinRect;
    int AnimationCountFrames = 0;
    int AnimationTimerInterval = 0;
    cl::TRect ProgressAnimationSkinRect;
    int ProgressAnimationCountFrames = 0;
    int ProgressAnimationTimerInterval = 0;
    int AnimationBeginOffset = 0;
    int AnimationEndOffset = 0;

    static std::span<const SkinKey<TbsDataSkinGaugeControl>> Keys();
};

} // namespace skincore
