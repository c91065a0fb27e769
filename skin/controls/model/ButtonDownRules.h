// What a left press and release do to a button that can stay down: a grouped
// button goes down and clicks on the press, a checked-mode button goes down
// with a click on the press and up with one on the next release, and a down
// button of a group whose buttons may all be up goes up with a click on a
// release over it. Both skinned button families follow these rules; an
// ungrouped button clicks on release through the button behaviour instead.
#pragma once

#include <optional>

namespace skinmodel {

struct DownChange {
    std::optional<bool> Down; // the button's new Down, when it changes
    bool Click = false;
};

class ButtonDownRules {
public:
    bool CheckedMode() const noexcept { return checkedMode_; }
    void SetCheckedMode(bool value) noexcept { checkedMode_ = value; }
    // -1 while CheckedMode is on; 0 ungrouped.
    int GroupIndex() const noexcept { return groupIndex_; }
    void SetGroupIndex(int value) noexcept { groupIndex_ = value; }
    bool AllowAllUp() const noexcept { return allowAllUp_; }
    void SetAllowAllUp(bool value) noexcept { allowAllUp_ = value; }
    bool Grouped() const noexcept { return groupIndex_ != 0; }
    // Pressing this button puts the others of its group up.
    bool ReleasesGroup(bool down) const noexcept { return down && groupIndex_ > 0 && !allowAllUp_; }

    // The left button went down on the button, which is down or not.
    DownChange Press(bool down) noexcept;
    // It came up; inside: over the button.
    DownChange Release(bool down, bool inside) noexcept;
    // The press lost its hold: its release will not come, and nothing waits
    // for it.
    void PressLost() noexcept;

private:
    bool checkedMode_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool allowAllUpCheck_ = false; // the press began on a button already down
    bool stopMouseUp_ = false; // the release ending the press that put it down
};

} // namespace skinmodel
