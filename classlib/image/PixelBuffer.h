// A 32-bit pixel buffer, top row first, each pixel 0xAARRGGBB (in memory the
// bytes B, G, R, A, as a 32-bit device-independent bitmap holds them). It owns
// its pixels; bitmaps wrap it so that pixel logic is tested without a display.
#pragma once

#include <cstdint>
#include <vector>

namespace cl {

class PixelBuffer {
public:
    PixelBuffer() = default;
    // Raises EOutOfResources when width * height pixels cannot be held.
    PixelBuffer(int width, int height, std::uint32_t fill = 0);

    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    bool Empty() const noexcept { return width_ == 0 || height_ == 0; }
    // Keeps the pixels that still fit; new ones get fill.
    void SetSize(int width, int height, std::uint32_t fill = 0);
    void Fill(std::uint32_t color);

    bool Contains(int x, int y) const noexcept { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Raise EAssertionFailed outside the buffer.
    std::uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t color);
    std::uint32_t* ScanLine(int y);
    const std::uint32_t* ScanLine(int y) const;

    std::uint32_t* Data() noexcept { return pixels_.data(); }
    const std::uint32_t* Data() const noexcept { return pixels_.data(); }
    void FlipVertically();

    bool operator==(const PixelBuffer& other) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace cl
