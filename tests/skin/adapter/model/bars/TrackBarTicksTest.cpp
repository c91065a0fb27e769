// Tick positions of a skinned track bar: the thumb's travel ends and the
// short ticks between them, halves going to the even pixel.
#include "skin/adapter/model/bars/TrackBarTicks.h"

#include <gtest/gtest.h>

using skinadapter::CalcTrackBarTicks;
using skinadapter::TrackBarTicks;

TEST(TrackBarTicksTest, TicksAlongTheChannel) {
    struct Case {
        const char* name;
        int tickCount;
        TrackBarTicks expected;
    };
    // A channel from 8 to 208 with an 11-pixel thumb: travel from 13 to 203.
    const Case cases[]{
        {"five ticks, 47.5 and 142.5 halve to even", 5, {13, 203, {61, 108, 155, 203}}},
        {"two ticks", 2, {13, 203, {203}}},
        {"one tick: ends only", 1, {13, 203, {}}},
    };
    for (const Case& c : cases) EXPECT_EQ(CalcTrackBarTicks(8, 208, 11, c.tickCount), c.expected) << c.name;
}
