/*
 * Insets the channel by half a thumb at each end and divides what remains into equal steps.
 */
#include "skin/adapter/model/bars/TrackBarTicks.h"

#include "classlib/text/Numbers.h"

namespace skinadapter {

TrackBarTicks CalcTrackBarTicks(int channelStart, int channelEnd, int thumbLength, int tickCount) {
    TrackBarTicks ticks;
    ticks.First = channelStart + thumbLength / 2;
    ticks.Last = channelEnd - thumbLength / 2;
    // Also keeps tickCount - 1 from being a zero divisor below. With First 10, Last 110 and 5
    // ticks, the short ones fall on 35, 60, 85 and 110.
    if (tickCount < 2) return ticks;
    const double span = ticks.Last - ticks.First;
    for (int i = 1; i < tickCount; ++i)
        ticks.Short.push_back(ticks.First +
                              static_cast<int>(cl::RoundHalfEven(static_cast<double>(i) / (tickCount - 1) * span)));
    return ticks;
}

} // namespace skinadapter
