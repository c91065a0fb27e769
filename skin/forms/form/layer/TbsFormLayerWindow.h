// One strip of a form's layered border: a popup window that never takes the
// activation, shown as a layered window from the border's strip image; a press
// on one of its sizing zones drags the form's edge or corner, and without a
// mouse-sensitive border the mouse falls through it.
#pragma once

#include "classlib/gui/window/TPopupWindow.h"
#include "skin/forms/frame/layer/LayerFrame.h"

#include <memory>

namespace cl {
class TCustomForm;
}

namespace skinforms {

class LayerCaptionBand;
class TbsFormLayerBorder;

class TbsFormLayerWindow : public cl::TPopupWindow {
    CL_CLASS(TbsFormLayerWindow, cl::TPopupWindow)
public:
    TbsFormLayerWindow(TbsFormLayerBorder& border, cl::TCustomForm& form, skinframe::LayerWindow type,
                       bool clickThrough, bool stayOnTop);
    ~TbsFormLayerWindow() override;

    skinframe::LayerWindow BorderType() const noexcept { return type_; }
    // A left-button drag that sizes the form is under way.
    bool Dragging() const noexcept { return down_; }
    skinframe::LayerHit HitMode() const noexcept { return hitMode_; }
    // Taken off its border while its own message is still under way (a drag
    // step sized the form and the form's OnResize hid it): the strip ends its
    // drag, hides, and from then on touches nothing of its border or form
    // until the release its border asked for frees it.
    void Retire();

protected:
    void CreateParams(cl::TCreateParams& params) override;
    void WndProc(cl::TMessage& message) override;

private:
    skinframe::LayerHit HitAtCursor();
    void MouseDown();
    void MouseMove();
    // released: the button came up (not the capture lost).
    void MouseUp(bool released);
    void SetCursorShape() const;
    // Each step pumps messages; false when a handler freed the strip there.
    bool DragStep(cl::TPoint cursor);
    // The caption band of a full border, on the top strip only; nullptr elsewhere.
    LayerCaptionBand* Band() const noexcept;
    cl::TPoint StripPointOf(cl::TPoint cursor);
    bool CaptionStep(cl::TPoint cursor);
    bool PumpWhileStepping();
    // The form shows and is enabled: a handler that hid or disabled it (its
    // OnResize during a step) ends the drag.
    bool FormTakesInput();
    void DoubleClick();
    void RightClick();
    void MouseActivate();
    void WatchMouseLeave();

    TbsFormLayerBorder& border_;
    cl::TCustomForm& form_;
    skinframe::LayerWindow type_;
    bool clickThrough_;
    bool stayOnTop_;
    bool down_ = false;
    bool bandPressed_ = false; // the left button is down on a button of the caption band
    bool watchingLeave_ = false;
    bool inProcessMessages_ = false; // a drag step pumps messages: the move it brings is dropped
    bool retired_ = false;
    cl::TPoint lastCursor_;
    skinframe::LayerHit hitMode_ = skinframe::LayerHit::None;
};

} // namespace skinforms
