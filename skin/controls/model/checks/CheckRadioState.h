// The check box's and radio button's state machine: the three-valued state,
// the grayed step a click may take, and the press that only toggles when it is
// released over the box. Pure: the control turns the outcome into a repaint,
// its OnClick and the unchecking of its radio group.
#pragma once

namespace skinmodel {

enum class CheckState { Unchecked, Checked, Grayed };

struct CheckOutcome {
    bool Repaint = false;
    bool Click = false;
    // Now checked: the checked siblings of the same group get SetChecked(false).
    bool UncheckGroup = false;
};

class CheckRadioState {
public:
    explicit CheckRadioState(bool radio = false) noexcept : radio_(radio) {}

    bool Radio() const noexcept { return radio_; }
    void SetRadio(bool radio) noexcept { radio_ = radio; }
    bool AllowGrayed() const noexcept { return allowGrayed_; }
    void SetAllowGrayed(bool allow) noexcept { allowGrayed_ = allow; }

    CheckState State() const noexcept { return state_; }
    bool Checked() const noexcept { return checked_; }
    // The pointer is over the box, or the button went down on it and has not
    // left it since.
    bool Hot() const noexcept { return hot_; }
    bool Down() const noexcept { return down_; }

    // Assignments fire even when nothing changes: the application windows use
    // a repeated Checked := True to rerun their click handlers.
    CheckOutcome SetChecked(bool value) noexcept;
    CheckOutcome SetState(CheckState value) noexcept;
    // The click action: a check box flips, a radio button only checks.
    CheckOutcome Toggle() noexcept;

    void MouseEnter() noexcept { hot_ = true; }
    void MouseLeave() noexcept { hot_ = false; }
    void MouseDown() noexcept;
    // The press ends without a toggle and the box cools: what it was pressed
    // in went away.
    void CancelPress() noexcept {
        down_ = false;
        hot_ = false;
    }
    // While the button is down, leaving the box cools it and coming back heats
    // it again. True when the hot look changed.
    bool MouseMove(bool inside) noexcept;
    // Toggles (with the grayed step when allowed) only when released over the
    // box it went down on.
    CheckOutcome MouseUp() noexcept;
    // The space key never takes the grayed step.
    CheckOutcome SpaceKey() noexcept { return Toggle(); }

private:
    bool radio_;
    bool allowGrayed_ = false;
    CheckState state_ = CheckState::Unchecked;
    bool checked_ = false;
    bool hot_ = false;
    bool down_ = false;
};

} // namespace skinmodel
