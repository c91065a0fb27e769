// The pixel memory of an effect bitmap: 24-bit top-down rows padded to four
// bytes, on Windows a DIB section, elsewhere plain memory. Owned by its effect
// bitmap.
#pragma once

#include "skin/core/bitmaps/NativeHandles.h"

#include <cstdint>
#include <memory>

namespace skincore {

class EffectSurface {
public:
    // width x height pixels (both positive); cl::EOutOfResources when the
    // memory cannot be had.
    static std::unique_ptr<EffectSurface> Create(int width, int height);
    ~EffectSurface();
    EffectSurface(const EffectSurface&) = delete;
    EffectSurface& operator=(const EffectSurface&) = delete;

    std::uint8_t* Bits() const noexcept { return bits_; }
    NativeBitmap Handle() const noexcept { return handle_; }
    // Waits for platform drawing into the DIB before the bytes are used.
    void Flush() const noexcept;

private:
    EffectSurface() = default;

    std::uint8_t* bits_ = nullptr;
    NativeBitmap handle_ = nullptr;
};

// Bytes of one row: width * 3 rounded up to a multiple of 4.
constexpr int EffectStride(int width) noexcept {
    return width * 3 + (width % 4);
}

} // namespace skincore
