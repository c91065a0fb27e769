// The state of a skinned control as one value, built once per paint and handed
// to the painters, which choose the picture, font colour and glyph from it.
#pragma once

namespace nx {

struct ControlState {
    bool Enabled = true;
    bool Focused = false; // has the focus and may take it
    bool Hot = false; // the pointer is over it
    // Shows pressed while held: by the mouse over it or by a key.
    bool Pressed = false;
    // Stays down: a grouped or checked-mode button that is down, a forced down
    // look, a button whose menu is open; for a check box, checked.
    bool Checked = false;
    // The form's default button while the focus is on a control that is not a
    // button: it shows the hot look.
    bool Default = false;

    bool operator==(const ControlState&) const = default;
};

} // namespace nx
