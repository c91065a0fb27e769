// The cool bar kind: the skin's "panel" element behind the bar, a raised
// frame round each band, the band's caption in the skin's button text colour
// and two gripper grooves at the band's left end.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaCoolBarSubclass : public TbsaPaintedSubclass {
public:
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

private:
    void PaintBand(cl::TCanvas& canvas, int index);
};

} // namespace skinadapter
