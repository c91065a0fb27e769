/*
 * Checks the stepper that picks which frame of an animated caption object shows. The tests start
 * it with an action, feed it ticks by hand in place of a timer and compare Frame() after each tick
 * with a written-out sequence, so no real time has to pass. Frames count from 1, and Active()
 * tells whether a run is still going. The last test checks where a frame lies in its picture
 * strip.
 */
#include "skin/forms/frame/caption/AnimateObjectFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using skinframe::AnimateObjectFrames;

namespace {

// The frame after each tick until the stepper stands (at most 40 ticks).
std::vector<int> FramesUntilStill(AnimateObjectFrames& frames) {
    std::vector<int> seen;
    // The cap keeps the loop finite for a stepper that stays active, as a cycling one does until
    // it is stopped.
    for (int tick = 0; tick < 40 && frames.Active(); ++tick) {
        frames.Tick();
        seen.push_back(frames.Frame());
    }
    return seen;
}

TEST(AnimateObjectFrames, FramesPerTickByIntervalDirectionAndCycle) {
    struct Case {
        const char* name;
        int interval;
        bool cycle;
        void (AnimateObjectFrames::*action)();
        // Has to cover the whole run, or the asserts below fail: two steps lead from frame 1 to 3,
        // so 4 ticks at 50 ms and 2 at 25 ms.
        int ticksFirst; // ticks of a forward run done before the action
        std::vector<int> frames;
    };
    const Case cases[] = {
        // 50 ms: two ticks a frame; 60 ms: three (the next multiple of 25).
        {"enter, 50 ms", 50, false, &AnimateObjectFrames::Enter, 0, {1, 2, 2, 3}},
        {"enter, 60 ms", 60, false, &AnimateObjectFrames::Enter, 0, {1, 1, 2, 2, 2, 3}},
        {"enter, below one tick", 10, false, &AnimateObjectFrames::Enter, 0, {2, 3}},
        {"leave after the forward run", 50, false, &AnimateObjectFrames::Leave, 4, {3, 2, 2, 1}},
        {"start after the forward run", 25, false, &AnimateObjectFrames::Start, 2, {2, 3}},
        // Its menu closed: from the last frame down, wherever it stood.
        {"menu closed, standing on frame 1", 25, false, &AnimateObjectFrames::PlayBackFromLast, 0, {2, 1}},
        {"menu closed after the forward run", 50, false, &AnimateObjectFrames::PlayBackFromLast, 4, {3, 2, 2, 1}},
    };
    for (const Case& c : cases) {
        AnimateObjectFrames frames(3, c.interval, c.cycle);
        if (c.ticksFirst > 0) {
            frames.Enter();
            for (int i = 0; i < c.ticksFirst; ++i) frames.Tick();
            ASSERT_EQ(frames.Frame(), 3) << c.name;
            ASSERT_FALSE(frames.Active()) << c.name << ": a run without cycling stops on its last frame";
        }
        (frames.*c.action)();
        EXPECT_EQ(FramesUntilStill(frames), c.frames) << c.name;
    }
}

TEST(AnimateObjectFrames, ACyclingAnimationStartsAgainAtFrameOneUntilStopped) {
    AnimateObjectFrames frames(3, 25, true);
    frames.Start();
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(frames.Tick());
        seen.push_back(frames.Frame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2, 3, 1, 2}));
    // The stepper stands on frame 2 here, so the 1 read next shows that Stop() also goes back to
    // the first frame.
    frames.Stop();
    EXPECT_EQ(frames.Frame(), 1);
    EXPECT_FALSE(frames.Active());
    EXPECT_FALSE(frames.Tick());
}

TEST(AnimateObjectFrames, FramesLieSideBySideFromTheStripsCorner) {
    // Frame n starts (n - 1) * 20 to the right of the strip's left edge: frame 3 at 10 + 2 * 20 =
    // 50.
    EXPECT_EQ(AnimateObjectFrames::FrameRect(cl::Rect(10, 20, 70, 34), {20, 14}, 1), cl::Rect(10, 20, 30, 34));
    EXPECT_EQ(AnimateObjectFrames::FrameRect(cl::Rect(10, 20, 70, 34), {20, 14}, 3), cl::Rect(50, 20, 70, 34));
}

} // namespace
