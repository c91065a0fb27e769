/*
 * Copies the behaviour's state and overwrites Checked and Default with the caller's two flags.
 */
#include "skin/controls/base/faces/ButtonPaintState.h"

namespace skincontrols {

nx::ControlState ButtonPaintState(const ButtonBehaviour& behaviour, bool down, bool showsDefault) {
    nx::ControlState state = behaviour.State();
    state.Checked = down;
    state.Default = showsDefault;
    return state;
}

} // namespace skincontrols
