// Captures a window or a part of the screen into memory so tests can probe
// pixels and keep a PNG of what a user would have seen.
#pragma once

#include "classlib/gui/handles/UniqueHandle.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A top-down 32-bit DIB section; the bits stay valid while the bitmap lives.
// Raises std::runtime_error when the platform has none to give.
cl::UniqueBitmap CreateDib(HDC dc, int width, int height, void** bits);

class ScreenCapture {
public:
    // What the screen shows inside the rectangle (screen coordinates).
    static ScreenCapture FromScreen(const RECT& area);
    // What the screen shows of the window, frame included.
    static ScreenCapture FromWindow(HWND window);
    // Pixels a test composed itself: 0xRRGGBB (the high byte ignored), rows from the top.
    static ScreenCapture FromPixels(int width, int height, const std::vector<uint32_t>& pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // 0xRRGGBB of the pixel at x, y (from the top left).
    uint32_t Pixel(int x, int y) const;

    // Writes an 8-bit RGB PNG; false when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    ScreenCapture(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}

    int width_;
    int height_;
    std::vector<uint32_t> pixels_; // top-down rows of 0x00RRGGBB
};

} // namespace testing_support
