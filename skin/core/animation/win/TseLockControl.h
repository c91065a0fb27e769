// A freeze window: sits exactly over a control's frozen rectangle and paints a
// stored picture, on erase as on paint, so nothing underneath shows through or
// flickers while the control changes. The picture is borrowed.
#pragma once

#include "classlib/gui/window/TCustomControl.h"
#include "skin/core/bitmaps/SeBitmap.h"

namespace skincore {

class TseLockControl : public cl::TCustomControl {
    CL_CLASS(TseLockControl, cl::TCustomControl)
public:
    explicit TseLockControl(cl::TComponent* owner = nullptr);

    TseBitmap* FrozenImage() const noexcept { return frozenImage_; }
    void SetFrozenImage(TseBitmap* image) noexcept { frozenImage_ = image; }

    void WndProc(cl::TMessage& message) override;

protected:
    void Paint() override;

private:
    void DrawImage(HDC dc);

    TseBitmap* frozenImage_ = nullptr; // not owned
};

} // namespace skincore
