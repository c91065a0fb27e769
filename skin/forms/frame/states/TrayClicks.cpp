/*
 * Turns presses, releases, double clicks and timer ticks into single clicks, and picks icon
 * indexes. Release, Tick and EndDelay each report a click through their result, so a caller must
 * look at all three.
 */
#include "skin/forms/frame/states/TrayClicks.h"

namespace skinframe {

void TrayClicks::Press(std::uint32_t now) noexcept {
    pressedAt_ = now;
    delayRunning_ = true;
    clickStart_ = true;
}

bool TrayClicks::Release(std::uint32_t now) noexcept {
    // The delay's timer would have come while the button was held.
    Tick(now);
    bool click = false;
    // Within the delay this only marks the click as waiting; EndDelay reports it unless a double
    // click came.
    if (clickStart_) clickReady_ = true;
    if (clickStart_ && !delayRunning_) {
        clickStart_ = false;
        clickReady_ = false;
        click = true;
    }
    clickStart_ = false;
    return click;
}

void TrayClicks::DoubleClick() noexcept {
    clickReady_ = false;
    doubleClicked_ = true;
}

bool TrayClicks::Tick(std::uint32_t now) noexcept {
    // Unsigned subtraction stays right when the clock wraps: a press at 0xFFFFFFF0 and a tick at
    // 0x10 are 32 apart.
    if (!delayRunning_ || now - pressedAt_ < delay_) return false;
    return EndDelay();
}

bool TrayClicks::EndDelay() noexcept {
    delayRunning_ = false;
    bool click = false;
    if (!doubleClicked_ && clickReady_) {
        clickReady_ = false;
        click = true;
    }
    doubleClicked_ = false;
    return click;
}

int CappedIconIndex(int index, int imageCount) noexcept {
    if (imageCount <= 0 || index < 0) return 0;
    return index < imageCount ? index : imageCount - 1;
}

int NextCycleIndex(int index, int imageCount) noexcept {
    return index + 1 < imageCount ? index + 1 : 0;
}

} // namespace skinframe
