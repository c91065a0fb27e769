/*
 * Builds the state a button is painted from: the behaviour's own state, with Checked and Default
 * replaced by the caller's flags.
 */
#include "skin/controls/base/ButtonPaintState.h"

namespace skincontrols {

skinmodel::ControlState ButtonPaintState(const ButtonBehaviour& behaviour, bool down, bool showsDefault) {
    skinmodel::ControlState state = behaviour.State();
    state.Checked = down;
    state.Default = showsDefault;
    return state;
}

} // namespace skincontrols
