// The fade-in of a menu window: fifteen even steps up to its alpha, the last
// one cut to it, and at least one unit a step for a faint alpha.
#include "skin/forms/menus/model/MenuFade.h"

#include <gtest/gtest.h>

#include <vector>

using skinforms::MenuFadeSteps;

TEST(MenuFade, StepsOfAFifteenthUpToTheAlpha) {
    struct Case {
        int alpha;
        std::vector<std::uint8_t> steps;
    };
    const Case cases[] = {
        {150, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
        // 200 / 15 is 13: fifteen steps reach 195, a sixteenth is cut to 200.
        {200, {13, 26, 39, 52, 65, 78, 91, 104, 117, 130, 143, 156, 169, 182, 195, 200}},
        {3, {1, 2, 3}},
        {1, {1}},
        {0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(MenuFadeSteps(static_cast<std::uint8_t>(c.alpha)), c.steps) << c.alpha;
    EXPECT_EQ(MenuFadeSteps(255).back(), 255);
    EXPECT_EQ(MenuFadeSteps(255).size(), 15u);
}
