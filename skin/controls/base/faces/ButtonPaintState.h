// The skinned buttons press, hover, click and repeat through the plain
// buttons' behaviour (controls/buttons), so both answer the mouse and the keys
// alike; what a skinned button adds is the state its painters pick a picture
// from: the behaviour's state with the button's own down and default flags,
// built once per paint.
#pragma once

#include "controls/buttons/ButtonBehaviour.h"
#include "controls/common/ControlState.h"

namespace skincontrols {

using ButtonBehaviour = nx::ButtonBehaviour;

// down: a grouped, checked-mode or forced-down button that stays down;
// showsDefault: the form's default button while the focus is on a control
// that is not a button.
nx::ControlState ButtonPaintState(const ButtonBehaviour& behaviour, bool down, bool showsDefault);

} // namespace skincontrols
