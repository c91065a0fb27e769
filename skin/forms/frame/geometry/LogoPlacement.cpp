/*
 * Centres the logo by halving each size first: client 100, logo 51 gives 25.
 */
#include "skin/forms/frame/geometry/LogoPlacement.h"

#include <algorithm>

namespace skinframe {

cl::TPoint LogoPosition(cl::TSize client, cl::TSize logo) noexcept {
    return {std::max(0, client.cx / 2 - logo.cx / 2), std::max(0, client.cy / 2 - logo.cy / 2)};
}

} // namespace skinframe
