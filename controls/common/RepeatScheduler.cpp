/*
 * Turns press, leave, enter, release and timer ticks into clicks: held_ outlives a leave so that
 * Enter can restart the repeat, while running_ decides whether a tick counts.
 */
#include "controls/common/RepeatScheduler.h"

namespace nx {

void RepeatScheduler::Start(Millis now) noexcept {
    running_ = true;
    waiting_ = true;
    due_ = now + kFirstDelay;
}

void RepeatScheduler::Press(Millis now) noexcept {
    held_ = true;
    Start(now);
}

void RepeatScheduler::Leave() noexcept {
    running_ = false;
}

void RepeatScheduler::Enter(Millis now) noexcept {
    if (held_) Start(now);
}

bool RepeatScheduler::Release(bool inside) noexcept {
    const bool wasHeld = held_;
    held_ = false;
    running_ = false;
    return wasHeld && inside;
}

std::optional<RepeatScheduler::Millis> RepeatScheduler::NextTick() const noexcept {
    if (!running_) return std::nullopt;
    return due_;
}

bool RepeatScheduler::Tick(Millis now) noexcept {
    if (!running_) return false;
    due_ = now + repeatInterval_;
    // Pressed at 0 with an interval of 100, the tick at 500 returns false and the one at 600 true.
    const bool clicks = !waiting_;
    waiting_ = false;
    return clicks;
}

} // namespace nx
