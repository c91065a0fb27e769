// A BMP file codec over PixelBuffer. Loading takes exactly the file header's size
// from the stream (BMP files sit back to back in some containers) and checks every
// size against the bytes there; saving writes the canonical form: file header,
// 40-byte info header, bottom-up rows padded to 4 bytes, no compression.
#pragma once

#include "classlib/core/Exception.h"
#include "classlib/image/PixelBuffer.h"

namespace cl {

class Stream;

// A BMP that is damaged, truncated or of a kind this codec does not read.
CL_DECLARE_EXCEPTION(EInvalidBitmap, Exception);

class Bmp {
public:
    // Reads 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed, RLE8/RLE4 or
    // with bit-field masks; info headers of 12, 40, 52, 56, 108 and 124 bytes.
    // Raises EInvalidBitmap (EReadError for a short stream) and consumes nothing
    // beyond the file's size.
    static Bmp LoadFromStream(Stream& source);
    // 24 bits per pixel, or 32 when BitsPerPixel() is 32 (alpha kept).
    void SaveToStream(Stream& target) const;

    Bmp() = default;
    explicit Bmp(PixelBuffer pixels, int bitsPerPixel = 24);

    const PixelBuffer& Pixels() const noexcept { return pixels_; }
    PixelBuffer& Pixels() noexcept { return pixels_; }
    // The depth of the file it was read from (or what SaveToStream writes: 24 or 32).
    int BitsPerPixel() const noexcept { return bitsPerPixel_; }
    void SetBitsPerPixel(int bitsPerPixel) noexcept { bitsPerPixel_ = bitsPerPixel; }

private:
    PixelBuffer pixels_;
    int bitsPerPixel_ = 24;
};

} // namespace cl
