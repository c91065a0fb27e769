// The progress-bar kind: the skin's "gauge" element (or "vgauge" for a
// vertical bar) stretched to the bar, with the progress picture over the part
// of the progress area the position has reached. Read through the bar's own
// messages, so any window of the platform's progress class is served.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaProgressBarSubclass : public TbsaPaintedSubclass {
public:
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

private:
    bool Vertical() const;
    double Fraction() const;
    void PaintFrame();
};

} // namespace skinadapter
