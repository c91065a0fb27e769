// The speed button kind, for windowless buttons: the face from the skin's
// "resizetoolbutton" element - down while the button is down, hot under the
// pointer, otherwise normal, and none at all for a flat button at rest, whose
// caption then takes the "stdlabel" colour over the parent - with the
// button's image and caption centred together.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaSpeedButtonSubclass : public TbsaPaintedSubclass {
public:
    TbsaSpeedButtonSubclass() { HotTrack = true; }

    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;
};

} // namespace skinadapter
