// The face of a small button inside a control (the arrows of a spin edit or
// an up-down) composed at the button's size from a stretchable button element
// of the skin, in the picture of the button's state, and the colour its arrow
// takes in that state.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"

namespace skincore {
class TbsBitmap;
}

namespace skincontrols {

class SkinElementBinding;

struct ResizedButtonState {
    bool MouseIn = false;
    bool Down = false;
    bool Enabled = true;
};

// Draws the face into r of target and sets arrowColor; false, drawing
// nothing, when button names no button element or nothing can be composed.
bool DrawResizedButtonFace(SkinElementBinding& button, skincore::TbsBitmap& target, const cl::TRect& r,
                           ResizedButtonState state, cl::TColor& arrowColor);

} // namespace skincontrols
