// The windowed skinned control: it names a skin element, looks it up at every
// paint through its binding and draws itself off screen, from the element or
// in its default look, then copies the picture to the screen in one step. A
// skin change reaches it as a skin-change listener. All of that is the look
// it shares with the windowless control; the window's erase, paint and parent
// background messages are its own.
#pragma once

#include "classlib/gui/window/TCustomControl.h"
#include "skin/controls/base/control/SkinControlLook.h"

namespace skincontrols {

class TbsSkinControl : public cl::TCustomControl, public SkinControlLook {
    CL_CLASS(TbsSkinControl, cl::TCustomControl)
public:
    explicit TbsSkinControl(cl::TComponent* owner = nullptr);
    ~TbsSkinControl() override;

    void WndProc(cl::TMessage& message) override;

protected:
    // What lies behind the control changed.
    virtual void CheckParentBackground() {}
    // True: an erase outside the control's own paint (a capture erasing into
    // a context of its own) paints the whole control there. The base erases
    // nothing, ever.
    virtual bool PaintsWhenErased() const { return false; }
    void Paint() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    bool fromWMPaint_ = false; // inside the control's own WM_PAINT
};

} // namespace skincontrols
