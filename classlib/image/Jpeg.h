// A JPEG decoder over libjpeg into PixelBuffer (baseline and progressive,
// greyscale, RGB and CMYK). Decode only: the program never writes JPEG.
#pragma once

#include "classlib/core/Exception.h"
#include "classlib/image/PixelBuffer.h"

#include <cstdint>
#include <span>

namespace cl {

// Data that libjpeg cannot read as a JPEG image.
CL_DECLARE_EXCEPTION(EInvalidJpeg, Exception);

class Jpeg {
public:
    // The whole image. Data that ends early still gives an image of the full
    // size: the rows that were not in the data are grey, and Truncated() is
    // true. Raises EInvalidJpeg for data that is not a JPEG image or whose
    // header is damaged, and EOutOfResources for a size beyond what the
    // data could describe.
    static Jpeg Decode(std::span<const std::uint8_t> data);

    const PixelBuffer& Pixels() const noexcept { return pixels_; }
    PixelBuffer& Pixels() noexcept { return pixels_; }
    bool Truncated() const noexcept { return truncated_; }

private:
    PixelBuffer pixels_;
    bool truncated_ = false;
};

} // namespace cl
