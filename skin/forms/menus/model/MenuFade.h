// The alphas a menu window passes through as it fades in: from nothing up to
// its own alpha in steps of a fifteenth of it (at least one), the last step
// cut to the alpha itself.
#pragma once

#include <cstdint>
#include <vector>

namespace skinforms {

// The step after each pause, the fully transparent start left out; empty
// for an alpha of 0.
std::vector<std::uint8_t> MenuFadeSteps(std::uint8_t alpha);

} // namespace skinforms
