// A timer component: OnTimer runs every Interval milliseconds while Enabled,
// from a window timer on a hidden utility window of its own. It may have no
// owner. An exception in OnTimer goes to the application's handler.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/UtilityWindow.h"

#include <memory>

namespace cl {

class TTimer : public TComponent {
    CL_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* owner = nullptr);
    ~TTimer() override;

    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value);
    // Milliseconds; 0 stops the timer.
    unsigned Interval() const noexcept { return interval_; }
    void SetInterval(unsigned milliseconds);
    void SetOnTimer(TNotifyEvent handler);
    const TNotifyEvent& TimerEvent() const noexcept { return onTimer_; }

    // Runs the timer's handler now, as the window timer would.
    void Fire();

private:
    void UpdateTimer();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    TNotifyEvent onTimer_;
    std::unique_ptr<UtilityWindow> window_;
};

} // namespace cl
