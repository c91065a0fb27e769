// The divisions a hostile skin file may give a 20 x 16 element, for the tests
// of everything composed from a division: points and client rectangles
// anywhere in the integers, and at the element's very edge, where they stay.
#pragma once

#include "skin/core/compose/SkinDivision.h"

#include <limits>
#include <vector>

namespace skin_test {

inline std::vector<skincore::TbsSkinDivision> HostileDivisions() {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    return {
        {{kMax, kMax}, {kMax, 4}, {5, kMax}, {kMax, kMax}, {4, 3, 16, 13}},
        {{kMin, kMin}, {15, kMin}, {kMin, 12}, {15, 12}, {kMin, kMin, kMax, kMax}},
        {{5, 4}, {kMin, 4}, {5, 12}, {kMax, kMin}, {kMax, kMin, kMin, kMax}},
        {{20, 16}, {20, 0}, {0, 16}, {20, 16}, {0, 0, 20, 16}},
        {{0, 0}, {20, 0}, {0, 16}, {20, 16}, {20, 16, 20, 16}},
    };
}

} // namespace skin_test
