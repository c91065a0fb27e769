// The kind of a combo box's drop-down list window (or any list box window of
// the platform's class): a button held down in the list selects the item
// under the pointer as it moves, and dragging past the top or bottom edge
// scrolls by the pointer's movement. A lost capture ends the drag, so later
// moves without the button select nothing.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaComboListBoxSubclass : public TbsaSubclass {
public:
    // The list keeps painting its items itself.
    void Paint(cl::TCanvas&) override {}
    void Dispatch(cl::TMessage& message) override;

    bool Dragging() const noexcept { return down_; }

private:
    void MouseMove(cl::TMessage& message);
    void ScrollBy(int step, int selection);

    bool down_ = false;
    int oldY_ = -1;
};

} // namespace skinadapter
