// The tool bar kind: the skin's "resizetoolpanel" background over the bar
// and each button from "resizetoolbutton" - pressed or checked the down face,
// under the pointer the hot face, otherwise the normal face (none on a flat
// bar) - with a drop-down part of its own, separators as grooves, the
// button's image and its text. A disabled button's image turns grey and its
// text takes the skin's shadow colour. The images are painted from the
// subclass's own copy of the bar's image list, taken when the bar is hooked
// and renewed whenever the bar is given other images, so a list its owner
// destroys while the bar is hooked does not take the painting with it.
#pragma once

#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaToolBarSubclass : public TbsaPaintedSubclass {
public:
    TbsaToolBarSubclass() { HotTrack = true; }

    void AttachControl(cl::TControl* control) override;
    void SetHandle(HWND window) override;
    void InitSkin() override;
    void Unskin() override;
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

    int HotButton() const noexcept { return hotButton_; }
    // The copy the images are painted from; nullptr while the bar has none.
    HIMAGELIST ImageListCopy() const noexcept { return images_.Get(); }

private:
    void PaintButton(cl::TCanvas& canvas, int index, bool flat);
    void PaintFace(cl::TCanvas& canvas, const cl::TRect& r, bool arrow, bool flat, bool pressed, bool hot);
    void PaintImage(cl::TCanvas& canvas, int image, const cl::TRect& r, bool enabled);
    void MouseMove(cl::TMessage& message);
    // Copies the bar's present image list (none when it has none).
    void RenewImageList();

    cl::UniqueImageList images_;
    bool imagesTaken_ = false; // a copy was taken from the bar's window
    int hotButton_ = -1;
    bool mouseIn_ = false;
};

} // namespace skinadapter
