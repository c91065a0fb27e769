/*
 * A grouped press leaves flags behind that decide what the following release does.
 */
#include "skin/controls/model/ButtonDownRules.h"

namespace skinmodel {

DownChange ButtonDownRules::Press(bool down) noexcept {
    if (!Grouped()) return {};
    if (down) {
        allowAllUpCheck_ = true;
        return {};
    }
    stopMouseUp_ = checkedMode_;
    allowAllUpCheck_ = false;
    return {true, true};
}

DownChange ButtonDownRules::Release(bool down, bool inside) noexcept {
    if (checkedMode_) {
        // Swallowed once: without this the release ending the first press would put the button
        // straight back up.
        if (stopMouseUp_) {
            stopMouseUp_ = false;
            return {};
        }
        return down ? DownChange{false, true} : DownChange{};
    }
    // Only here does inside matter; checked mode ignores it.
    if (Grouped() && down && allowAllUp_ && allowAllUpCheck_ && inside) return {false, true};
    return {};
}

void ButtonDownRules::PressLost() noexcept {
    stopMouseUp_ = false;
    allowAllUpCheck_ = false;
}

} // namespace skinmodel
