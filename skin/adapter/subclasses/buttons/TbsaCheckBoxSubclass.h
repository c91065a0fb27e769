// The check-box and radio-button kinds: the parent's background, the skin's
// check image for the state the control answers (an indeterminate check box
// shows its checked image lightened halfway to white; a radio button knows
// no such state) and the caption beside it. Clicks and the space key run the
// control's own handling with drawing off and repaint once.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaCheckBoxSubclass : public TbsaPaintedSubclass {
public:
    explicit TbsaCheckBoxSubclass(bool radio = false) : radio_(radio) { HotTrack = true; }

    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

private:
    int CheckStateOfControl() const;
    void Repainting(cl::TMessage& message);

    bool radio_;
};

} // namespace skinadapter
