// TPaintBox: a windowless surface whose owner draws it in OnPaint.
#pragma once

#include "classlib/gui/window/TGraphicControl.h"

namespace cl {

class TPaintBox : public TGraphicControl {
    CL_CLASS(TPaintBox, TGraphicControl)
public:
    explicit TPaintBox(TComponent* owner = nullptr);
    ~TPaintBox() override;

    TNotifyEvent OnPaint{u"OnPaint"};

protected:
    void Paint() override;
};

} // namespace cl
