// TScrollBox: our own container whose window scroll bars move its children
// when they reach past the client area (the ranges follow the children).
#pragma once

#include "classlib/gui/window/TCustomControl.h"

namespace cl {

class TScrollBox : public TCustomControl {
    CL_CLASS(TScrollBox, TCustomControl)
public:
    explicit TScrollBox(TComponent* owner = nullptr);
    ~TScrollBox() override;

    TBorderStyle BorderStyle() const noexcept { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    // How far the content is scrolled, in pixels.
    TPoint ScrollPosition() const noexcept { return offset_; }
    void ScrollTo(int x, int y);
    // Scrolls just enough to show the whole child (its top-left first).
    void ScrollInView(TControl* control);
    // The extent of the children, scrolled or not.
    TSize ContentSize();
    int LineSize() const noexcept { return lineSize_; }
    void SetLineSize(int value) noexcept { lineSize_ = value; }

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void AlignControls(TControl* control, TRect& rect) override;
    void Paint() override;

private:
    void UpdateScrollBars();
    void HandleScroll(int bar, int code);

    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
    TPoint offset_{0, 0};
    int lineSize_ = 16;
    bool updatingBars_ = false;
};

} // namespace cl
