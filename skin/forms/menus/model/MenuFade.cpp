/*
 * Lists the rising alphas of a fade.
 */
#include "skin/forms/menus/model/MenuFade.h"

#include <algorithm>

namespace skinforms {

std::vector<std::uint8_t> MenuFadeSteps(std::uint8_t alpha) {
    std::vector<std::uint8_t> steps;
    // Alpha 200 steps by 13: fifteen steps reach 195, a sixteenth is cut to 200.
    const int step = std::max(alpha / 15, 1);
    for (int value = 0; value < alpha;) {
        value = std::min(value + step, static_cast<int>(alpha));
        steps.push_back(static_cast<std::uint8_t>(value));
    }
    return steps;
}

} // namespace skinforms
