// A PNG decoder into PixelBuffer: every colour type, bit depths 1 to 16,
// Adam7 interlacing and tRNS transparency. Decode only; the whole file is in
// memory and every length in it is checked against the bytes that remain.
#pragma once

#include "classlib/core/Exception.h"
#include "classlib/image/PixelBuffer.h"

#include <cstdint>
#include <span>

namespace cl {

class Stream;

// A PNG that is damaged, truncated, too large or of a kind this decoder does
// not read.
CL_DECLARE_EXCEPTION(EInvalidPng, EReadError);

class Png {
public:
    // Largest side and largest pixel count accepted: a quarter of a gigabyte
    // of pixels, far beyond any picture the program draws.
    static constexpr std::uint32_t kMaxSide = 1u << 15;
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

    // The whole image as 0xAARRGGBB; without an alpha channel or tRNS every
    // pixel is opaque, 16-bit samples keep their high byte. Raises EInvalidPng
    // for a bad signature or chunk CRC, a missing IHDR, IDAT or IEND, data that
    // ends early or inflates to the wrong size, or sizes beyond the limits.
    static Png Decode(std::span<const std::uint8_t> data);
    // Everything from the stream's position to its end.
    static Png LoadFromStream(Stream& source);

    const PixelBuffer& Pixels() const noexcept { return pixels_; }
    PixelBuffer& Pixels() noexcept { return pixels_; }
    // The file carried transparency: an alpha channel or a tRNS chunk.
    bool HasAlpha() const noexcept { return hasAlpha_; }

private:
    PixelBuffer pixels_;
    bool hasAlpha_ = false;
};

} // namespace cl
