/*
 * Checks the timed fade between a button's normal and hot pictures. Settle puts the weight at one
 * end, Start sets the timer running, and each Tick moves the weight by 0.2 towards the target it
 * is given, until an end is reached and the timer stops itself. The target may change at any tick,
 * and the fade turns round from the weight it has reached.
 */
#include "skin/controls/model/MorphStepper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace skinmodel;
using namespace std::chrono_literals;

TEST(MorphStepper, StepsAndReversals) {
    // Each character of targets is one 20 ms tick while the button points to
    // the hot picture ('+') or back to the normal one ('-'); the fade runs
    // until it stops, the last character repeating.
    struct Case {
        const char* name;
        bool startHot;
        const char* targets;
        std::vector<double> weights; // after each tick, until the timer stops
    };
    const Case cases[] = {
        {"in, end to end", false, "+", {0.2, 0.4, 0.6, 0.8, 1.0}},
        {"out, end to end", true, "-", {0.8, 0.6, 0.4, 0.2, 0.0}},
        {"in and out quickly", false, "++-", {0.2, 0.4, 0.2, 0.0}},
        {"out and in again", true, "---+", {0.8, 0.6, 0.4, 0.6, 0.8, 1.0}},
        {"reversed twice", false, "+++--+", {0.2, 0.4, 0.6, 0.4, 0.2, 0.4, 0.6, 0.8, 1.0}},
        {"started at its end", true, "+", {1.0}},
    };
    for (const Case& c : cases) {
        MorphStepper morph;
        morph.Settle(c.startHot);
        // Start runs the timer even when the weight is already at its target, so the last case
        // still gets one tick, at 1.0, before it stops.
        morph.Start();
        const std::string targets = c.targets;
        std::vector<double> weights;
        std::chrono::milliseconds elapsed{0};
        // The limit of 20 ends the loop if the fade never stops; the longest case needs 9 ticks.
        while (morph.Running() && weights.size() < 20) {
            const char target = weights.size() < targets.size() ? targets[weights.size()] : targets.back();
            EXPECT_TRUE(morph.Tick(target == '+')) << c.name;
            elapsed += MorphStepper::kInterval;
            weights.push_back(morph.Weight());
        }
        // Has to abort the test on a mismatch, because the loop below indexes both lists by the
        // same count.
        ASSERT_EQ(weights.size(), c.weights.size()) << c.name;
        for (size_t i = 0; i < weights.size(); ++i)
            EXPECT_DOUBLE_EQ(weights[i], c.weights[i]) << c.name << " tick " << i;
        EXPECT_EQ(elapsed, MorphStepper::kInterval * static_cast<int>(c.weights.size())) << c.name;
    }
}

// The only check of the real duration: 1.0 / 0.2 = 5 ticks of 20 ms. The cases above measure in
// kInterval and would pass with any interval.
TEST(MorphStepper, EndToEndTakesFiveTwentyMillisecondSteps) {
    MorphStepper morph;
    morph.Start();
    std::chrono::milliseconds elapsed{0};
    while (morph.Running()) {
        morph.Tick(true);
        elapsed += MorphStepper::kInterval;
    }
    EXPECT_EQ(elapsed, 100ms);
    EXPECT_DOUBLE_EQ(morph.Weight(), 1.0);
}

TEST(MorphStepper, StoppedTimerNeitherStepsNorRepaints) {
    MorphStepper morph;
    morph.Start();
    morph.Tick(true);
    morph.Stop();
    // A tick on a stopped timer returns false and leaves the weight at 0.2, even though the target
    // is still hot.
    EXPECT_FALSE(morph.Tick(true));
    EXPECT_DOUBLE_EQ(morph.Weight(), 0.2);
    // Starting again goes on from the weight reached.
    morph.Start();
    morph.Tick(false);
    EXPECT_DOUBLE_EQ(morph.Weight(), 0.0);
    EXPECT_FALSE(morph.Running());
}
