// TGroupBox: a framed, captioned container over BUTTON with BS_GROUPBOX, so
// that a skin adapter recognises it; aligned children sit below the caption.
#pragma once

#include "classlib/gui/window/TWinControl.h"

namespace cl {

class TGroupBox : public TWinControl {
    CL_CLASS(TGroupBox, TWinControl)
public:
    explicit TGroupBox(TComponent* owner = nullptr);
    ~TGroupBox() override;

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void AdjustClientRect(TRect& rect) override;
};

} // namespace cl
