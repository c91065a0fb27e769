// The up-down kind: each half of the control is a button of the skin's
// "resizebutton" element with an arrow, pressed or hot on its own. Serves
// the class library's up-down control and any window of the platform's
// up-down class (a tab control's scroll arrows among them).
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaUpDownSubclass : public TbsaPaintedSubclass {
public:
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

private:
    bool Vertical() const;
    void PaintHalf(cl::TCanvas& canvas, const cl::TRect& half, bool hot, bool pressed, int arrow);
    void PointerAt(LPARAM point, bool& onFirst, bool& onSecond) const;

    bool firstPressed_ = false;
    bool secondPressed_ = false;
    bool onFirst_ = false;
    bool onSecond_ = false;
};

} // namespace skinadapter
