// TSplitter: a windowless bar between an aligned control and the rest of its
// parent. Dragging it resizes the control before it (the one aligned the same
// way that touches the splitter): not below MinSize (AutoSnap closes the
// control instead), not past MinSize of room left for the other side.
// OnCanResize may change the new size or refuse it; OnMoved follows a move.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/window/TGraphicControl.h"

namespace cl {

enum class TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };
using enum TResizeStyle;

using TCanResizeEvent = cl::EventHandler<void(TObject* sender, int& newSize, bool& accept)>;

class TSplitter : public TGraphicControl {
    CL_CLASS(TSplitter, TGraphicControl)
public:
    explicit TSplitter(TComponent* owner = nullptr);
    ~TSplitter() override;

    int MinSize() const noexcept { return minSize_; }
    void SetMinSize(int value) noexcept { minSize_ = value < 1 ? 1 : value; }
    bool AutoSnap() const noexcept { return autoSnap_; }
    void SetAutoSnap(bool value) noexcept { autoSnap_ = value; }
    TResizeStyle ResizeStyle() const noexcept { return resizeStyle_; }
    void SetResizeStyle(TResizeStyle value) noexcept { resizeStyle_ = value; }
    bool Beveled() const noexcept { return beveled_; }
    void SetBeveled(bool value);
    // The control the splitter resizes now (nullptr when none touches it).
    TControl* FindControl();

    TCanResizeEvent OnCanResize{u"OnCanResize"};
    TNotifyEvent OnMoved{u"OnMoved"};
    TNotifyEvent OnPaint{u"OnPaint"};

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    virtual bool CanResize(int& newSize);
    virtual void StopSizing();

private:
    bool Horizontal() const noexcept;
    int SizeOf(const TControl* control) const noexcept;
    bool TouchesSplitter(const TRect& bounds) const noexcept;
    void CalcSplitSize(int x, int y, int& newSize, int& split);
    void UpdateControlSize();
    void DrawLine();

    int minSize_ = 30;
    bool autoSnap_ = true;
    TResizeStyle resizeStyle_ = rsPattern;
    bool beveled_ = false;
    TControl* control_ = nullptr; // the control being resized, while dragging
    TPoint downPos_;
    int maxSize_ = 0;
    int oldSize_ = -1;
    int newSize_ = 0;
    int split_ = 0;
    bool lineVisible_ = false;
    int lineOffset_ = 0;
};

} // namespace cl
