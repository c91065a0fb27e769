// A windowed control that paints itself: WM_PAINT runs Paint on Canvas (over
// the paint DC, or a memory bitmap when DoubleBuffered), then the windowless
// children are painted on top.
#pragma once

#include "classlib/gui/window/TControlCanvas.h"
#include "classlib/gui/window/TWinControl.h"

#include <memory>

namespace cl {

class TCustomControl : public TWinControl {
    CL_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* owner = nullptr);
    ~TCustomControl() override;

    TControlCanvas& Canvas() noexcept { return *canvas_; }
    void WndProc(TMessage& message) override;

protected:
    // Draws the client area on Canvas.
    virtual void Paint();
    void PaintWindow(HDC dc) override;
    void DestroyWnd() override;

private:
    std::unique_ptr<TControlCanvas> canvas_;
};

} // namespace cl
