/*
 * Keeps four percentage limits and reports each accepted change through OnChange. The setters cap
 * their input at 100 and ignore a value already held. Where both limits of a pair are set, the
 * minimum never exceeds the maximum, because the limit set last drags the other along.
 */
#include "treeview/columns/TVTFixedAreaConstraints.h"

#include "classlib/core/components/CallOut.h"

#include <algorithm>

namespace tv {

void TVTFixedAreaConstraints::Changed() {
    cl::CallOutLast(OnChange);
}

// With a minimum of 30, a new maximum of 20 lowers the minimum to 20 as well. A maximum of 0
// leaves it alone.
void TVTFixedAreaConstraints::SetMaxHeightPercent(std::uint8_t value) {
    value = std::min<std::uint8_t>(value, 100);
    if (value == maxHeightPercent_) return;
    maxHeightPercent_ = value;
    if (value > 0 && minHeightPercent_ > value) minHeightPercent_ = value;
    Changed();
}

void TVTFixedAreaConstraints::SetMaxWidthPercent(std::uint8_t value) {
    value = std::min<std::uint8_t>(value, 100);
    if (value == maxWidthPercent_) return;
    maxWidthPercent_ = value;
    if (value > 0 && minWidthPercent_ > value) minWidthPercent_ = value;
    Changed();
}

void TVTFixedAreaConstraints::SetMinHeightPercent(std::uint8_t value) {
    value = std::min<std::uint8_t>(value, 100);
    if (value == minHeightPercent_) return;
    minHeightPercent_ = value;
    if (maxHeightPercent_ > 0 && maxHeightPercent_ < value) maxHeightPercent_ = value;
    Changed();
}

void TVTFixedAreaConstraints::SetMinWidthPercent(std::uint8_t value) {
    value = std::min<std::uint8_t>(value, 100);
    if (value == minWidthPercent_) return;
    minWidthPercent_ = value;
    if (maxWidthPercent_ > 0 && maxWidthPercent_ < value) maxWidthPercent_ = value;
    Changed();
}

// Copies fields directly, so OnChange fires once, even for equal values; the handler itself stays
// with its object.
void TVTFixedAreaConstraints::Assign(const TVTFixedAreaConstraints& source) {
    maxHeightPercent_ = source.maxHeightPercent_;
    maxWidthPercent_ = source.maxWidthPercent_;
    minHeightPercent_ = source.minHeightPercent_;
    minWidthPercent_ = source.minWidthPercent_;
    Changed();
}

} // namespace tv
