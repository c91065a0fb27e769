// Rolling a form up to its caption and down again: whether a request is taken
// and which height the form gets. Keeps the height to come back to; the
// windowed side sets the size and fires the change event.
#pragma once

#include "skin/forms/frame/states/WindowStates.h"

#include <vector>

namespace skinframe {

struct RollUpContext {
    bool RollUpIcon = false; // the roll-up button is among the border icons
    WindowState State = WindowState::Normal;
    int Height = 0; // the form's height now
    int MinHeight = 0; // the size limits' minimum height (rolled-up)
    int ClientHeight = 0; // the component's client height to come back to; 0 = none
    bool LayeredFullBorderShown = false;
};

// One size the form takes, in order.
struct HeightStep {
    enum class Kind { Height, ClientHeight };
    Kind What = Kind::Height;
    int Value = 0;

    bool operator==(const HeightStep&) const = default;
};

class RollUp {
public:
    bool RolledUp() const noexcept { return rolledUp_; }
    bool RolledUpWhileMaximized() const noexcept { return maxRollUp_; }
    // The height before rolling up.
    int OldHeight() const noexcept { return oldHeight_; }
    void SetOldHeight(int height) noexcept { oldHeight_ = height; }
    // Restoring from a rolled-up maximize forgets it.
    void ClearMaximized() noexcept { maxRollUp_ = false; }

    // Rolls up or down. Answers false when the request is refused (nothing
    // changes and no event fires); otherwise the sizes to apply in order.
    bool Set(bool value, const RollUpContext& context, std::vector<HeightStep>& steps);

private:
    bool rolledUp_ = false;
    bool maxRollUp_ = false;
    int oldHeight_ = 0;
};

} // namespace skinframe
