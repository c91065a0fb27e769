// TTrackBar: a slider over msctls_trackbar32. A move by the user or from
// code fires OnChange.
#pragma once

#include "classlib/gui/window/TWinControl.h"

namespace cl {

enum class TTrackBarOrientation { trHorizontal, trVertical };
using enum TTrackBarOrientation;

class TTrackBar : public TWinControl {
    CL_CLASS(TTrackBar, TWinControl)
public:
    explicit TTrackBar(TComponent* owner = nullptr);
    ~TTrackBar() override;

    int Min() const noexcept { return min_; }
    void SetMin(int value);
    int Max() const noexcept { return max_; }
    void SetMax(int value);
    // Not const: with a window it refreshes position_ from the thumb before returning it.
    int Position();
    void SetPosition(int value);
    int Frequency() const noexcept { return frequency_; }
    void SetFrequency(int value);
    int LineSize() const noexcept { return lineSize_; }
    void SetLineSize(int value);
    int PageSize() const noexcept { return pageSize_; }
    void SetPageSize(int value);
    TTrackBarOrientation Orientation() const noexcept { return orientation_; }
    void SetOrientation(TTrackBarOrientation value);

    // Fired through Changed, after position_ holds the new value, so a handler can read
    // Position().
    TNotifyEvent OnChange{u"OnChange"};

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void DestroyWnd() override;
    // The one place that fires OnChange; an override that does not call it silences the event.
    virtual void Changed();

private:
    void ApplyAll();

    // SetMin and SetMax keep min_ <= max_ by moving the other bound, which std::clamp in
    // SetPosition requires.
    int min_ = 0;
    int max_ = 10;
    // Last position seen; it can lag behind the window until Position(), a scroll message or
    // DestroyWnd reads the thumb.
    int position_ = 0;
    int frequency_ = 1;
    int lineSize_ = 1;
    int pageSize_ = 2;
    TTrackBarOrientation orientation_ = trHorizontal;
};

} // namespace cl
