// The tray icon's click logic, apart from its window: a press starts the
// click delay (the double-click time); a release after the delay clicks at
// once, a release within it clicks when the delay ends, and a double click
// inside the delay cancels the single click. Times are milliseconds of the
// caller's clock, so a test drives them by hand.
#pragma once

#include <cstdint>

namespace skinframe {

class TrayClicks {
public:
    explicit TrayClicks(std::uint32_t delayMs) noexcept : delay_(delayMs) {}

    std::uint32_t Delay() const noexcept { return delay_; }
    // The delay runs: between a press and its end.
    bool DelayRunning() const noexcept { return delayRunning_; }

    void Press(std::uint32_t now) noexcept;
    // True: the click fires now (the button was held past the delay).
    bool Release(std::uint32_t now) noexcept;
    void DoubleClick() noexcept;
    // The delay's timer came: true when the waiting single click fires.
    // Early ticks (before the delay has passed) do nothing.
    bool Tick(std::uint32_t now) noexcept;
    // The delay's own timer came: it ends now, whatever the clock says.
    bool EndDelay() noexcept;

private:
    std::uint32_t delay_;
    std::uint32_t pressedAt_ = 0;
    bool delayRunning_ = false;
    bool clickStart_ = false;
    bool clickReady_ = false;
    bool doubleClicked_ = false;
};

// The image index an icon list allows: capped to the last image, 0 for an
// empty list or a negative index.
int CappedIconIndex(int index, int imageCount) noexcept;
// The next image of a cycle through count images.
int NextCycleIndex(int index, int imageCount) noexcept;

} // namespace skinframe
