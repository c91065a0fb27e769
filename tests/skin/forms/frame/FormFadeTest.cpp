/*
 * Checks how a form's fade settings turn into a decision to fade, a target alpha and the list of
 * alphas on the way there. The three answers are compared for the same settings, since the steps
 * must end on the target.
 */
#include "skin/forms/frame/layer/FormFade.h"

#include <gtest/gtest.h>

using namespace skinframe;

TEST(FormFade, TargetAndSteps) {
    struct Case {
        const char* name;
        FadeSettings settings;
        bool fades;
        int target;
        std::vector<int> steps;
    };
    // The last step is the target itself, even where the multiples miss it or the target is 0.
    const auto upTo = [](int step, int target) {
        std::vector<int> v;
        for (int a = step; a < target; a += step) v.push_back(a);
        v.push_back(target);
        return v;
    };
    // The step is a fifteenth of the target, at least 1: 255 / 15 = 17, 150 / 15 = 10, and 7 / 15
    // would be 0. Without AlphaBlend the alpha value is ignored, so animation alone goes to 255.
    const Case cases[] = {
        {"nothing asked", {}, false, 255, {}},
        {"constant alpha 200", {.AlphaBlend = true, .AlphaBlendValue = 200}, true, 200, {200}},
        {"constant alpha 255 needs no layer", {.AlphaBlend = true, .AlphaBlendValue = 255}, true, 255, {}},
        {"animation alone", {.Animation = true, .AlphaBlendValue = 150}, true, 255, upTo(17, 255)},
        {"animation to a constant 150",
         {.AlphaBlend = true, .Animation = true, .AlphaBlendValue = 150},
         true,
         150,
         upTo(10, 150)},
        {"the skin fades every window", {.AnimationForAllWindows = true}, true, 255, upTo(17, 255)},
        {"a small target steps by 1",
         {.AlphaBlend = true, .Animation = true, .AlphaBlendValue = 7},
         true,
         7,
         upTo(1, 7)},
        {"a target of 0 takes one step", {.AlphaBlend = true, .Animation = true, .AlphaBlendValue = 0}, true, 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FadesAtShow(c.settings), c.fades);
        EXPECT_EQ(FadeTarget(c.settings), c.target);
        EXPECT_EQ(FadeSteps(c.settings), c.steps);
    }
    EXPECT_EQ(upTo(17, 255).size(), 15u);
    EXPECT_EQ(upTo(10, 150).size(), 15u);
}

TEST(FormFade, AFormFadingForEveryWindowTakesAlpha0As255) {
    // Only 0 is replaced; 90 is kept, and so is 0 on a form with its own constant alpha.
    EXPECT_EQ(AlphaValueAtShow({.AnimationForAllWindows = true, .AlphaBlendValue = 0}), 255);
    EXPECT_EQ(AlphaValueAtShow({.AnimationForAllWindows = true, .AlphaBlendValue = 90}), 90);
    EXPECT_EQ(AlphaValueAtShow({.AlphaBlend = true, .AlphaBlendValue = 0}), 0);
}
