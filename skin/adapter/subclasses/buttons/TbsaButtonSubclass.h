// The push-button kind: the whole face comes from the skin's "button"
// element, picked by the face table from the pressed, hot and focused state
// this object keeps; the caption is centred and cut with "..." when it does
// not fit. The button keeps its own behaviour; each state change runs it with
// drawing off and repaints once.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaButtonSubclass : public TbsaPaintedSubclass {
public:
    TbsaButtonSubclass() { HotTrack = true; }

    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;
    void SkinChange() override;

private:
    void StateChange(cl::TMessage& message, bool pressed, bool mouseIn);
    void KeyMessage(cl::TMessage& message, bool down);
};

} // namespace skinadapter
