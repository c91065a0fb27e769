// The track-bar kind: no element, only the skin's colours over the parent's
// background: a sunken channel, the tick marks the control asks for, and a
// raised, half see-through thumb with a groove towards its ticks. Read through the bar's own messages, so any window of
// the platform's track-bar class is served.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaTrackBarSubclass : public TbsaPaintedSubclass {
public:
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

private:
    void PaintTicks(cl::TCanvas& canvas, const cl::TRect& channel, const cl::TRect& thumb, LONG_PTR style);
    void PaintThumb(cl::TCanvas& canvas, const cl::TRect& thumb, LONG_PTR style);
};

} // namespace skinadapter
