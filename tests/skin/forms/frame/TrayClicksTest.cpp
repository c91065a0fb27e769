// The tray icon's clicks on a clock driven by hand: a long hold clicks on
// release, a quick click when the delay ends, a double click gives no single
// click; the icon index capped to the list, the cycle wrapping round.
#include "skin/forms/frame/states/TrayClicks.h"

#include <gtest/gtest.h>

#include <vector>

using skinframe::TrayClicks;

namespace {

constexpr std::uint32_t kDelay = 500;

TEST(TrayClicks, HoldLongerThanTheDelayClicksOnRelease) {
    TrayClicks clicks(kDelay);
    clicks.Press(1000);
    EXPECT_FALSE(clicks.Tick(1000 + kDelay)) << "the delay ends while the button is down";
    EXPECT_FALSE(clicks.DelayRunning());
    EXPECT_TRUE(clicks.Release(1000 + kDelay + 300));
    EXPECT_FALSE(clicks.Tick(5000));
}

TEST(TrayClicks, HoldPastTheDelayWithoutATickStillClicksOnRelease) {
    TrayClicks clicks(kDelay);
    clicks.Press(0);
    EXPECT_TRUE(clicks.Release(kDelay + 1));
}

TEST(TrayClicks, QuickClickFiresWhenTheDelayEndsAndOnlyThen) {
    TrayClicks clicks(kDelay);
    clicks.Press(1000);
    EXPECT_FALSE(clicks.Release(1100));
    EXPECT_FALSE(clicks.Tick(1400)) << "an early tick does nothing";
    EXPECT_TRUE(clicks.DelayRunning());
    EXPECT_TRUE(clicks.Tick(1000 + kDelay));
    EXPECT_FALSE(clicks.Tick(3000));
}

TEST(TrayClicks, DoubleClickGivesNoSingleClick) {
    TrayClicks clicks(kDelay);
    clicks.Press(0);
    EXPECT_FALSE(clicks.Release(80));
    // The platform's second press arrives as a double click, then its release.
    clicks.DoubleClick();
    EXPECT_FALSE(clicks.Release(200));
    EXPECT_FALSE(clicks.Tick(kDelay));
    // The next quick click is single again.
    clicks.Press(2000);
    EXPECT_FALSE(clicks.Release(2050));
    EXPECT_TRUE(clicks.Tick(2000 + kDelay));
}

TEST(TrayClicks, ClockWrappingRoundKeepsTheDelay) {
    TrayClicks clicks(kDelay);
    clicks.Press(0xFFFFFF00u);
    EXPECT_FALSE(clicks.Release(0xFFFFFF10u));
    EXPECT_FALSE(clicks.Tick(0x00000010u));
    EXPECT_TRUE(clicks.Tick(0xFFFFFF00u + kDelay));
}

TEST(TrayIconIndex, CappedToTheListAndCyclingRound) {
    struct Case {
        int index, count, capped;
    };
    const Case cases[] = {{0, 3, 0}, {2, 3, 2}, {7, 3, 2}, {-1, 3, 0}, {4, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(skinframe::CappedIconIndex(c.index, c.count), c.capped) << c.index;
    std::vector<int> cycle;
    int index = 0;
    for (int i = 0; i < 4; ++i) cycle.push_back(index = skinframe::NextCycleIndex(index, 3));
    EXPECT_EQ(cycle, (std::vector<int>{1, 2, 0, 1}));
}

} // namespace
