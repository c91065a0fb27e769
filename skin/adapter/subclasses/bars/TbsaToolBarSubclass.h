// The tool bar kind: the skin's "resizetoolpanel" background over the bar
// and each button from "resizetoolbutton" - pressed or checked the down face,
// under the pointer the hot face, otherwise the normal face (none on a flat
// bar) - with a drop-down part of its own, separators as grooves, the
// button's image and its text. A disabled button's image turns grey and its
// text takes the skin's shadow colour.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaToolBarSubclass : public TbsaPaintedSubclass {
public:
    TbsaToolBarSubclass() { HotTrack = true; }

    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

    int HotButton() const noexcept { return hotButton_; }

private:
    void PaintButton(cl::TCanvas& canvas, int index, bool flat);
    void PaintFace(cl::TCanvas& canvas, const cl::TRect& r, bool arrow, bool flat, bool pressed, bool hot);
    void PaintImage(cl::TCanvas& canvas, int image, const cl::TRect& r, bool enabled);
    void MouseMove(cl::TMessage& message);

    int hotButton_ = -1;
    bool mouseIn_ = false;
};

} // namespace skinadapter
