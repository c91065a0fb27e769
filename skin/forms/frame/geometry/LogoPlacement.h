// Where the form's logo picture goes on its client background: centred, its
// top-left corner never left of or above the client's.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinframe {

cl::TPoint LogoPosition(cl::TSize client, cl::TSize logo) noexcept;

} // namespace skinframe
