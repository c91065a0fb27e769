/*
 * Sizes, fills, reads and flips an array of pixels in which pixel (x, y) sits at y * width + x,
 * with no padding between rows. The constructor and SetSize both check a size before allocating,
 * so width, height and the vector's length stay in step. A pointer from ScanLine goes stale once
 * SetSize changes the size.
 */
#include "classlib/image/PixelBuffer.h"

#include "classlib/core/Exception.h"

#include <algorithm>
#include <limits>

namespace cl {

namespace {

std::size_t PixelCount(int width, int height) {
    Assert(width >= 0 && height >= 0, u"Negative bitmap size");
    // Dividing the cap by the width tests the size before the product is formed: 65536 x 4096 just
    // passes, 65536 x 4097 throws.
    const auto w = static_cast<std::uint64_t>(width);
    const auto h = static_cast<std::uint64_t>(height);
    // Caps one bitmap at 1 GiB of pixels.
    if (w != 0 && h > (std::uint64_t{1} << 28) / w)
        throw EOutOfResources(u"Not enough storage is available to process this command");
    return static_cast<std::size_t>(w * h);
}

} // namespace

PixelBuffer::PixelBuffer(int width, int height, std::uint32_t fill)
    : width_(width), height_(height), pixels_(PixelCount(width, height), fill) {}

void PixelBuffer::SetSize(int width, int height, std::uint32_t fill) {
    if (width == width_ && height == height_) return;
    // Allocated before a member changes, so a throw leaves the old picture whole.
    std::vector<std::uint32_t> pixels(PixelCount(width, height), fill);
    const int w = std::min(width, width_);
    const int h = std::min(height, height_);
    // Copied row by row, since a new width moves the start of each row after the first.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, w,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
}

void PixelBuffer::Fill(std::uint32_t color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

std::uint32_t PixelBuffer::Pixel(int x, int y) const {
    Assert(Contains(x, y), u"Pixel outside the bitmap");
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void PixelBuffer::SetPixel(int x, int y, std::uint32_t color) {
    Assert(Contains(x, y), u"Pixel outside the bitmap");
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

std::uint32_t* PixelBuffer::ScanLine(int y) {
    Assert(y >= 0 && y < height_, u"Scan line outside the bitmap");
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
}

const std::uint32_t* PixelBuffer::ScanLine(int y) const {
    Assert(y >= 0 && y < height_, u"Scan line outside the bitmap");
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
}

void PixelBuffer::FlipVertically() {
    // The middle row of an odd height stays put; with no rows bottom starts at -1 and nothing
    // runs.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(ScanLine(top), ScanLine(top) + width_, ScanLine(bottom));
}

} // namespace cl
