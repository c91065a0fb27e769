// A button of the main window's columns that never takes the keyboard focus:
// a click runs its command and the focus stays where it was (the variable
// tree), so that Space and Enter go on acting on the tree instead of running
// the button's command again.
#pragma once

#include "controls/buttons/TNxButton.h"

namespace zyr {

class UnfocusedButton : public nx::TNxButton {
    CL_CLASS(UnfocusedButton, nx::TNxButton)
public:
    explicit UnfocusedButton(cl::TComponent* owner = nullptr);

    // The button's own press and Tab both ask this before they move the focus.
    bool CanFocus() override;
};

} // namespace zyr
