// The dimmed look of an inactive form's client: its snapshot seen through the
// plain background at 85 of 255 parts, the background at the other 170.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skinframe {

// Per colour channel of 0xAARRGGBB pixels: (170 * background + 85 * snapshot)
// / 255 into snapshot, alpha opaque.
void BlendSnapshot(std::uint32_t* snapshot, const std::uint32_t* background, std::size_t count) noexcept;

} // namespace skinframe
