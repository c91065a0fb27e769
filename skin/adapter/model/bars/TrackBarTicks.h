// Where a skinned track bar draws its tick marks along the channel: a long
// tick at each end of the thumb's travel and short ticks spread evenly
// between them, rounded to the nearest pixel with halves to the even one.
#pragma once

#include <vector>

namespace skinadapter {

struct TrackBarTicks {
    int First = 0;
    int Last = 0;
    // Positions of the short ticks (the last one falls on Last).
    std::vector<int> Short;

    bool operator==(const TrackBarTicks&) const = default;
};

// channelStart and channelEnd along the bar's direction; thumbLength is the
// thumb's extent in that direction; tickCount as the control reports it.
TrackBarTicks CalcTrackBarTicks(int channelStart, int channelEnd, int thumbLength, int tickCount);

} // namespace skinadapter
