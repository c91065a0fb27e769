/*
 * Mixes a background into a snapshot in place, pixel by pixel, with fixed weights.
 */
#include "skin/forms/frame/layer/SnapshotBlend.h"

namespace skinframe {

namespace {

constexpr std::uint32_t kBackgroundParts = 170;
constexpr std::uint32_t kSnapshotParts = 255 - kBackgroundParts;

std::uint32_t BlendSnapshotChannel(std::uint32_t background, std::uint32_t snapshot, int shift) noexcept {
    const std::uint32_t b = (background >> shift) & 0xFFu;
    const std::uint32_t v = (snapshot >> shift) & 0xFFu;
    // The weights add up to 255, so the result never exceeds a byte and cannot spill into the next
    // channel. The division drops the fraction: background 255 over snapshot 100 gives 51850 / 255
    // = 203.
    return ((kBackgroundParts * b + kSnapshotParts * v) / 255u) << shift;
}

} // namespace

void BlendSnapshot(std::uint32_t* snapshot, const std::uint32_t* background, std::size_t count) noexcept {
    for (std::size_t i = 0; i < count; ++i)
        snapshot[i] = 0xFF000000u | BlendSnapshotChannel(background[i], snapshot[i], 16) |
                      BlendSnapshotChannel(background[i], snapshot[i], 8) |
                      BlendSnapshotChannel(background[i], snapshot[i], 0);
}

} // namespace skinframe
