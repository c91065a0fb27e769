// TProgressBar: a progress bar over msctls_progress32.
#pragma once

#include "classlib/gui/window/TWinControl.h"

namespace cl {

enum class TProgressBarOrientation { pbHorizontal, pbVertical };
using enum TProgressBarOrientation;

class TProgressBar : public TWinControl {
    CL_CLASS(TProgressBar, TWinControl)
public:
    explicit TProgressBar(TComponent* owner = nullptr);
    ~TProgressBar() override;

    int Min() const noexcept { return min_; }
    void SetMin(int value) { SetRange(value, max_); }
    int Max() const noexcept { return max_; }
    void SetMax(int value) { SetRange(min_, value); }
    void SetRange(int min, int max);
    // The window's position when there is one (StepIt moves it there).
    int Position();
    void SetPosition(int value);
    int Step() const noexcept { return step_; }
    void SetStep(int value);
    // Moves the position by Step, wrapping past Max to Min as the window does.
    void StepIt();
    void StepBy(int delta);
    TProgressBarOrientation Orientation() const noexcept { return orientation_; }
    void SetOrientation(TProgressBarOrientation value);
    bool Smooth() const noexcept { return smooth_; }
    void SetSmooth(bool value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void DestroyWnd() override;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
    TProgressBarOrientation orientation_ = pbHorizontal;
    bool smooth_ = false;
};

} // namespace cl
