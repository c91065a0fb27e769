// Percentage limits of a header's fixed columns and of its height. Owned by
// the header, which is told of every change.
#pragma once

#include "classlib/core/components/EventHandler.h"

#include <cstdint>
#include <functional>

namespace tv {

class TVTFixedAreaConstraints {
public:
    std::uint8_t MaxHeightPercent() const { return maxHeightPercent_; }
    std::uint8_t MaxWidthPercent() const { return maxWidthPercent_; }
    std::uint8_t MinHeightPercent() const { return minHeightPercent_; }
    std::uint8_t MinWidthPercent() const { return minWidthPercent_; }
    // Values run 0..100; 0 means no limit.
    void SetMaxHeightPercent(std::uint8_t value);
    void SetMaxWidthPercent(std::uint8_t value);
    void SetMinHeightPercent(std::uint8_t value);
    void SetMinWidthPercent(std::uint8_t value);
    void Assign(const TVTFixedAreaConstraints& source);

    cl::EventHandler<void()> OnChange{u"OnChange"};

private:
    void Changed();

    std::uint8_t maxHeightPercent_ = 0;
    std::uint8_t maxWidthPercent_ = 0;
    std::uint8_t minHeightPercent_ = 0;
    std::uint8_t minWidthPercent_ = 0;
};

} // namespace tv
