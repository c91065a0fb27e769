// The record a control with a held-button repeat keeps of its own timer,
// taken by a hook on the control: every tick of it, with the steps it
// brought. The repeat's timing is checked on the record, not on the clock: a
// busy machine hands a tick over late and the next one early after it, but
// never out of the order the timers came due in. From the press to the
// release the hook keeps a watch timer of its own, set afresh after the press
// and after every tick: a tick that comes before the watch's came within the
// watch's time of the press or of the tick before, however late both were
// handed over; a watch tick in the record is a repeat that fell behind.
#pragma once

#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/TWinControl.h"
#include "classlib/gui/window/WindowProcLink.h"

#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

class RepeatRecord {
public:
    struct Tick {
        double steps = 0; // how far the control's value moved on this tick
        bool watch = false; // the watch's tick: the repeat fell behind
    };

    static constexpr UINT_PTR kWatchTimer = 0x7E57;

    // value reads the control's value; the watch allows firstWatchMs from the
    // press to the first tick (0: no watch from the press) and repeatWatchMs
    // from one tick to the next.
    RepeatRecord(cl::TWinControl& control, std::function<double()> value, UINT firstWatchMs, UINT repeatWatchMs)
        : control_(control), value_(std::move(value)), firstWatchMs_(firstWatchMs), repeatWatchMs_(repeatWatchMs),
          link_(nullptr, &control, [this](cl::TMessage& m, const cl::TWndMethod& next) { Hear(m, next); }) {}
    RepeatRecord(const RepeatRecord&) = delete;
    RepeatRecord& operator=(const RepeatRecord&) = delete;
    ~RepeatRecord() { StopWatch(); }

    const std::vector<Tick>& Ticks() const noexcept { return ticks_; }
    // Watches from now: the next tick must come within ms.
    void Watch(UINT ms) {
        watching_ = true;
        ::SetTimer(control_.Handle(), kWatchTimer, ms, nullptr);
    }

private:
    void Hear(cl::TMessage& m, const cl::TWndMethod& next) {
        switch (m.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            next(m);
            if (firstWatchMs_ != 0) Watch(firstWatchMs_);
            return;
        case WM_LBUTTONUP:
            StopWatch();
            return next(m);
        case WM_TIMER:
            return m.WParam == kWatchTimer ? WatchRanOut() : Record(m, next);
        default:
            return next(m);
        }
    }
    void Record(cl::TMessage& m, const cl::TWndMethod& next) {
        const double before = value_();
        next(m);
        ticks_.push_back({value_() - before, false});
        if (watching_) Watch(repeatWatchMs_);
    }
    void WatchRanOut() {
        if (watching_) ticks_.push_back({0, true});
        StopWatch();
    }
    void StopWatch() {
        watching_ = false;
        if (control_.HandleAllocated()) ::KillTimer(control_.Handle(), kWatchTimer);
    }

    cl::TWinControl& control_;
    std::function<double()> value_;
    UINT firstWatchMs_;
    UINT repeatWatchMs_;
    std::vector<Tick> ticks_;
    bool watching_ = false;
    cl::WindowProcLink link_;
};

} // namespace testing_support
