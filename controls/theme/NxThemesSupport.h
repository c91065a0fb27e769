// The process-wide list of the panels and splitters of the plain control set
// that paint with a colour scheme. (Visual styles come from the class
// library's theme services.)
#pragma once

#include "controls/common/ColorScheme.h"

#include <vector>

namespace cl {
class TControl;
}

namespace nx {

void RegisterSchemeControl(cl::TControl* control);
void UnregisterSchemeControl(cl::TControl* control);
// The panels and splitters that exist, in the order they were made.
const std::vector<cl::TControl*>& SchemeControls();

} // namespace nx
