// The frame animation's strip cut and its playing forwards and backwards.
#include "skin/controls/model/FrameAnimation.h"

#include <gtest/gtest.h>

#include <vector>

using skinmodel::AnimationFrameRect;
using skinmodel::FrameAnimation;

namespace {

// Frames count from 1. A strip wider than the skin rectangle runs sideways, so frame 3 starts at 0
// + 2 * 20 = 40; one just as wide runs downwards, so frame 2 starts at 0 + 1 * 10 = 10.
TEST(FrameAnimation, FramesOfAStripSideBySideOrOneUnderTheOther) {
    const cl::TRect skin = cl::Rect(0, 0, 20, 10);
    const struct {
        const char* name;
        cl::TRect strip;
        int frame;
        cl::TRect expected;
    } cases[] = {
        {"wider: first frame", cl::Rect(0, 40, 80, 50), 1, cl::Rect(0, 40, 20, 50)},
        {"wider: third frame", cl::Rect(0, 40, 80, 50), 3, cl::Rect(40, 40, 60, 50)},
        {"as wide: second frame below", cl::Rect(100, 0, 120, 40), 2, cl::Rect(100, 10, 120, 20)},
        {"as wide: last frame", cl::Rect(100, 0, 120, 40), 4, cl::Rect(100, 30, 120, 40)},
    };
    for (const auto& c : cases) EXPECT_EQ(AnimationFrameRect(c.strip, skin, 4, c.frame), c.expected) << c.name;
}

std::vector<int> Play(bool forwards, int frames) {
    FrameAnimation animation;
    animation.Start(forwards, frames);
    std::vector<int> shown;
    // The first frame is showing as soon as Start returns, so it is recorded before any Tick. A
    // frame that isn't shown would be recorded as 0, which no expected list contains.
    do {
        shown.push_back(animation.ShowsFrame() ? animation.CurrentFrame() : 0);
    } while (animation.Tick());
    return shown;
}

// With 3 frames, Tick returns true twice and false the third time; that last call ends the run and
// resets the current frame to 0.
TEST(FrameAnimation, PlaysEveryFrameOnceEachWayThenEnds) {
    EXPECT_EQ(Play(true, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Play(false, 3), (std::vector<int>{3, 2, 1}));
    FrameAnimation ended;
    ended.Start(true, 2);
    while (ended.Tick()) {}
    EXPECT_FALSE(ended.Running());
    EXPECT_FALSE(ended.ShowsFrame());
    EXPECT_EQ(ended.CurrentFrame(), 0);
}

} // namespace
