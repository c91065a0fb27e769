// Where the transition engine puts its frames and how it waits: a frame target
// is the surface a slot draws onto (a window's canvas on screen, a bitmap in
// tests), and the engine driver is its 20 ms tick and its message pump.
#pragma once

#include "skin/core/bitmaps/SeBitmap.h"

namespace skincore {

class TseFrameTarget {
public:
    virtual ~TseFrameTarget() = default;
    // False once the window behind the target has gone: its slot stops.
    virtual bool Alive() const { return true; }
    virtual void DrawFrame(TseBitmap& frame, int x, int y) = 0;
};

// A skin bitmap as the target, for work off screen and for tests.
class TseBitmapFrameTarget : public TseFrameTarget {
public:
    explicit TseBitmapFrameTarget(TseBitmap& bitmap) : bitmap_(bitmap) {}
    void DrawFrame(TseBitmap& frame, int x, int y) override { frame.Draw(bitmap_, x, y); }

private:
    TseBitmap& bitmap_;
};

class TseEngineDriver {
public:
    virtual ~TseEngineDriver() = default;
    // The tick runs while at least one slot is active.
    virtual void SetTimerEnabled(bool enabled) = 0;
    // Lets time pass while a caller waits for its slot: one round of messages
    // (and so of ticks) at most.
    virtual void Pump() = 0;
};

} // namespace skincore
