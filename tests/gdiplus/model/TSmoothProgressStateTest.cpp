/*
 * Drives the state of a smooth progress bar by hand, without a window or a timer. A write sets a
 * target clamped into the range; with the animation on, each AnimationTick moves the shown
 * position towards it and reports the move, and with it off the write shows and reports at once.
 * The same tick also carries the glow band, which needs the width of the filled part and therefore
 * gets a function that computes it from a position. The marquee has a tick of its own and moves
 * the same glow position.
 */
#include "gdiplus/model/TSmoothProgressState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace gdip;

namespace {

// A filled part of one width whatever the position.
TSmoothProgressState::FilledWidth FilledPart(double width) {
    return [width](double) { return width; };
}

// A bar with its events recorded; the glow animation off unless a test
// wants it, since it repaints on every tick.
struct Bar {
    // The callbacks below hold the address of this Bar, so it must stay where it was built; a copy
    // would still count into the first one.
    TSmoothProgressState state;
    std::vector<double> changes;
    int repaints = 0;

    explicit Bar(bool animated = true) {
        // The switches are set before the callbacks are attached, so nothing they cause is
        // recorded as part of a test.
        state.SetGlowAnimation(false);
        state.SetProgressAnimation(animated);
        state.OnRepaint = [this] { ++repaints; };
        state.OnPositionChanged = [this](double v) { changes.push_back(v); };
    }
};

TEST(TSmoothProgressStateTest, WritesAreClampedIntoTheRange) {
    struct Case {
        double minimum, maximum, value, stored;
    } cases[] = {{0, 100, 150, 100}, {0, 100, -5, 0}, {10, 5, 7, 5}, {10, 5, 20, 5}, {10, 5, 0, 5}, {0, 100, 37, 37}};
    for (const Case& c : cases) {
        Bar bar(false);
        bar.state.SetMaximum(c.maximum);
        bar.state.SetMinimum(c.minimum);
        bar.state.SetPosition(c.value);
        EXPECT_DOUBLE_EQ(bar.state.Position(), c.stored) << c.minimum << ".." << c.maximum << " <- " << c.value;
    }
}

// A position that is not a number would slip past the clamp and keep the
// animation ticking for ever; infinities are ordinary values beyond the ends.
TEST(TSmoothProgressStateTest, NotANumberIsRefusedAndInfinitiesClamp) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        bool animated;
        double value, stored;
        bool changed;
    } cases[] = {{false, std::nan(""), 40, false}, {true, std::nan(""), 40, false}, {false, inf, 100, true},
                 {true, inf, 100, true},           {false, -inf, 0, true},          {true, -inf, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.animated ? " animated" : " at once"));
        Bar bar(c.animated);
        bar.state.SetPosition(40);
        // Far more ticks than the animation needs, so that the bar rests at 40 before the records
        // are cleared. What is recorded afterwards comes from the value under test alone.
        for (int tick = 0; tick < 1000; ++tick) bar.state.AnimationTick(FilledPart(0));
        bar.changes.clear();
        bar.repaints = 0;
        bar.state.SetPosition(c.value);
        for (int tick = 0; tick < 1000; ++tick) bar.state.AnimationTick(FilledPart(0));
        EXPECT_DOUBLE_EQ(bar.state.Position(), c.stored);
        EXPECT_FALSE(bar.state.AnimationInProgress());
        EXPECT_EQ(!bar.changes.empty(), c.changed);
        // A refused value must leave no trace at all, not even a repaint. This can be checked only
        // because the glow is off.
        if (!c.changed) {
            EXPECT_EQ(bar.repaints, 0);
        }
        bar.state.SetPosition(60); // the bar still follows ordinary writes
        for (int tick = 0; tick < 1000; ++tick) bar.state.AnimationTick(FilledPart(0));
        EXPECT_DOUBLE_EQ(bar.state.Position(), 60);
    }
}

TEST(TSmoothProgressStateTest, WithoutAnimationEveryWriteIsShownAtOnceWithOneEvent) {
    Bar bar(false);
    bar.state.SetPosition(40);
    bar.state.SetPosition(40);
    // The second write changes nothing, yet it still raises its event: without animation, events
    // follow writes, not changes.
    EXPECT_EQ(bar.changes, (std::vector<double>{40, 40}));
    EXPECT_DOUBLE_EQ(bar.state.Position(), 40);
    EXPECT_GE(bar.repaints, 2);
}

TEST(TSmoothProgressStateTest, TheAnimationCoversAFifteenthOfTheRestEachTickAndSnaps) {
    Bar bar;
    bar.state.SetPosition(100);
    EXPECT_DOUBLE_EQ(bar.state.Position(), 0);
    EXPECT_TRUE(bar.changes.empty());
    bar.state.AnimationTick(FilledPart(0));
    bar.state.AnimationTick(FilledPart(0));
    ASSERT_EQ(bar.changes.size(), 2u);
    // The first tick covers 100 / 15 = 6.667. The second covers a fifteenth of the remaining
    // 93.333, which is 6.222, and arrives at 12.889.
    EXPECT_NEAR(bar.changes[0], 100.0 / 15, 1e-9);
    EXPECT_NEAR(bar.changes[1], 100.0 / 15 + (100 - 100.0 / 15) / 15, 1e-9);
    int ticks = 2;
    // The bound makes a position that never lands exactly on 100 fail the test instead of hanging
    // it. Steps that are a fraction of the rest would only approach the target, so the exact
    // comparison depends on the final snap.
    while (bar.changes.back() != 100 && ticks < 1000) {
        bar.state.AnimationTick(FilledPart(0));
        ++ticks;
    }
    EXPECT_EQ(bar.changes.back(), 100);
    EXPECT_LT(ticks, 1000);
    for (std::size_t i = 1; i < bar.changes.size(); ++i) EXPECT_GT(bar.changes[i], bar.changes[i - 1]);
    const auto events = bar.changes.size();
    // Once the target is reached, a further tick must stay silent.
    bar.state.AnimationTick(FilledPart(0));
    EXPECT_EQ(bar.changes.size(), events);
}

// A loop that writes without pumping never sees a tick: the shown position
// follows every second write, and the first tick afterwards reaches the last.
TEST(TSmoothProgressStateTest, ALoopWithoutTicksShowsEverySecondWrite) {
    Bar bar;
    std::vector<double> shown;
    for (int value = 0; value <= 6; ++value) {
        bar.state.SetPosition(value);
        shown.push_back(bar.state.Position());
    }
    EXPECT_EQ(shown, (std::vector<double>{0, 0, 2, 2, 4, 4, 6}));
    bar.state.SetPosition(7);
    // The loop ends as soon as 7 is shown; the limit of 1000 keeps a missed target from running
    // for ever.
    for (int tick = 0; tick < 1000 && bar.state.Position() != 7; ++tick) bar.state.AnimationTick(FilledPart(0));
    EXPECT_EQ(bar.state.Position(), 7);
}

TEST(TSmoothProgressStateTest, WritingTheSameValueAgainRaisesOneEventOnTheNextTick) {
    Bar bar;
    // The target equals the shown position, but the write still leaves an animation pending. The
    // next tick finds nothing to cover, reports the value once and ends it.
    bar.state.SetPosition(0);
    EXPECT_TRUE(bar.changes.empty());
    bar.state.AnimationTick(FilledPart(0));
    EXPECT_EQ(bar.changes, (std::vector<double>{0}));
    bar.state.AnimationTick(FilledPart(0));
    EXPECT_EQ(bar.changes.size(), 1u);
}

TEST(TSmoothProgressStateTest, AMaximumBelowThePositionPullsItDownWithoutAnEvent) {
    Bar still(false);
    still.state.SetPosition(80);
    still.changes.clear();
    still.state.SetMaximum(50);
    EXPECT_DOUBLE_EQ(still.state.Position(), 50);
    EXPECT_TRUE(still.changes.empty());

    Bar moving;
    moving.state.SetPosition(80);
    for (int i = 0; i < 400; ++i) moving.state.AnimationTick(FilledPart(0));
    // With the animation on, only the target drops to 50. The shown position stays at 80, above
    // the new maximum, until the ticks bring it down.
    moving.state.SetMaximum(50);
    EXPECT_DOUBLE_EQ(moving.state.Position(), 80);
    EXPECT_DOUBLE_EQ(moving.state.Target(), 50);
    for (int i = 0; i < 400; ++i) moving.state.AnimationTick(FilledPart(0));
    EXPECT_DOUBLE_EQ(moving.state.Position(), 50);

    Bar raised(false);
    raised.state.SetPosition(5);
    // Raising the minimum works the same way from below: 5 is lifted to 20.
    raised.state.SetMinimum(20);
    EXPECT_DOUBLE_EQ(raised.state.Position(), 20);
}

TEST(TSmoothProgressStateTest, NextStepsFromTheTargetNotFromTheShownPosition) {
    Bar bar;
    bar.state.SetPosition(40);
    bar.state.AnimationTick(FilledPart(0));
    // One tick shows only 40 / 15 = 2.667. Stepping from there would lose most of the earlier
    // write, whereas stepping from the target gives 40 + 10 = 50 with the default step.
    ASSERT_LT(bar.state.Position(), 40);
    bar.state.Next();
    EXPECT_DOUBLE_EQ(bar.state.Target(), 50);
    bar.state.Next(5);
    EXPECT_DOUBLE_EQ(bar.state.Target(), 55);
    bar.state.Previous(15);
    EXPECT_DOUBLE_EQ(bar.state.Target(), 40);
}

TEST(TSmoothProgressStateTest, SwitchingTheAnimationOffShowsTheTargetAtOnce) {
    Bar bar;
    bar.state.SetPosition(60);
    // Switching off must finish the pending move itself, since no write follows that would do it.
    // The jump to 60 counts as one change.
    bar.state.SetProgressAnimation(false);
    EXPECT_DOUBLE_EQ(bar.state.Position(), 60);
    EXPECT_EQ(bar.changes, (std::vector<double>{60}));
}

TEST(TSmoothProgressStateTest, WhileLoadingStoredValuesApplyAtOnce) {
    Bar bar;
    // The bar has its animation on, so it is the loading state alone that makes the write show
    // without a tick.
    bar.state.SetLoading(true);
    bar.state.SetPosition(30);
    EXPECT_DOUBLE_EQ(bar.state.Position(), 30);
}

TEST(TSmoothProgressStateTest, TheGlowSweepsThreePixelsATickThenParksFor150Ticks) {
    Bar bar(false);
    bar.state.SetGlowAnimation(true);
    // The position has to be above the minimum, because the band does not move on an empty bar.
    bar.state.SetPosition(50);
    EXPECT_DOUBLE_EQ(bar.state.GlowPos(), -40);
    bar.state.AnimationTick(FilledPart(20));
    EXPECT_DOUBLE_EQ(bar.state.GlowPos(), -37);
    int ticks = 1;
    while (bar.state.GlowPos() != -60 && ticks < 100) {
        bar.state.AnimationTick(FilledPart(20));
        ++ticks;
    }
    // After 20 ticks the band stands at exactly 20, which is not yet past the filled part; the
    // 21st takes it to 23, and it is put back to -60.
    EXPECT_EQ(ticks, 21); // -40 + 3 x 21 = 23 passes a width of 20
    EXPECT_EQ(bar.state.GlowCount(), 0);
    for (int i = 0; i < 150; ++i) {
        bar.state.AnimationTick(FilledPart(20));
        EXPECT_DOUBLE_EQ(bar.state.GlowPos(), -60) << i;
    }
    // The count rises by 10 with each parked tick, so 150 ticks make 1500. Only the tick after
    // that moves the band again, from -60 to -57.
    EXPECT_EQ(bar.state.GlowCount(), 1500);
    bar.state.AnimationTick(FilledPart(20));
    EXPECT_DOUBLE_EQ(bar.state.GlowPos(), -57);
}

TEST(TSmoothProgressStateTest, TheGlowParksAgainstTheFilledPartTheTicksMoveReached) {
    // A filled part one pixel wide per unit of position; the bar stands at 10.
    const TSmoothProgressState::FilledWidth filled = [](double position) { return position; };
    Bar bar;
    bar.state.SetGlowAnimation(true);
    // Loading lets the position of 10 be shown at once although the animation is on, so the 16
    // ticks below move only the band, to -40 + 3 x 16 = 8.
    bar.state.SetLoading(true);
    bar.state.SetPosition(10);
    bar.state.SetLoading(false);
    for (int tick = 0; tick < 16; ++tick) bar.state.AnimationTick(filled);
    ASSERT_DOUBLE_EQ(bar.state.GlowPos(), 8);
    // The next tick takes the band to 11, past a filled part of 10, but the
    // same tick moves the bar to 16 first: the band sweeps on.
    bar.state.SetPosition(100);
    bar.state.AnimationTick(filled);
    // The bar goes from 10 to 10 + 90 / 15 = 16, so the band at 11 is compared with 16. Measuring
    // the filled part before the move would park it.
    EXPECT_DOUBLE_EQ(bar.state.Position(), 16);
    EXPECT_DOUBLE_EQ(bar.state.GlowPos(), 11);
    // Where the bar does not move, the band parks once past the filled part.
    Bar still(false);
    still.state.SetGlowAnimation(true);
    still.state.SetPosition(10);
    // The 17th tick takes the band to -40 + 3 x 17 = 11, past the unchanged width of 10.
    for (int tick = 0; tick < 17; ++tick) still.state.AnimationTick(filled);
    EXPECT_DOUBLE_EQ(still.state.GlowPos(), -60);
}

TEST(TSmoothProgressStateTest, NoGlowAtTheMinimum) {
    Bar bar(false);
    bar.state.SetGlowAnimation(true);
    // The filled part is reported as 100 wide, which shows that the position at the minimum, not
    // the width, holds the band at its start.
    bar.state.AnimationTick(FilledPart(100));
    EXPECT_DOUBLE_EQ(bar.state.GlowPos(), -40);
}

TEST(TSmoothProgressStateTest, TheMarqueeRunsInStepsOfEightAndWraps) {
    Bar bar(false);
    bar.state.SetStyle(pbstMarquee);
    std::vector<double> positions;
    for (int i = 0; i < 60; ++i) {
        // The arguments are the bar's width of 150 and the band's size of 60. The band runs until
        // it is more than two sizes past the right end and restarts two sizes before the left one.
        bar.state.MarqueeTick(150, 60);
        positions.push_back(bar.state.GlowPos());
    }
    EXPECT_DOUBLE_EQ(positions[0], -32);
    // -40 + 8 x 39 = 272 exceeds 150 + 120 and wraps to -120.
    EXPECT_DOUBLE_EQ(positions[37], 264);
    EXPECT_DOUBLE_EQ(positions[38], -120);
    EXPECT_DOUBLE_EQ(positions[39], -112);
}

TEST(TSmoothProgressStateTest, AnimateDoubleSnapsWithinTheTolerance) {
    double v = 9.9999995;
    // The result tells whether the value is still under way: here the gap of 0.0000005 is closed
    // exactly and false comes back.
    EXPECT_FALSE(TSmoothProgressState::AnimateDouble(v, 10, 1));
    EXPECT_EQ(v, 10);
    double w = 0;
    // Even a step of 0 moves the value by 0.000001, so a shrinking step cannot stall the animation
    // short of its target.
    EXPECT_TRUE(TSmoothProgressState::AnimateDouble(w, 10, 0));
    EXPECT_DOUBLE_EQ(w, 0.000001);
    double down = 5;
    EXPECT_TRUE(TSmoothProgressState::AnimateDouble(down, 0, 2));
    EXPECT_DOUBLE_EQ(down, 3);
}

} // namespace
