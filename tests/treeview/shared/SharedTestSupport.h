// Pieces the shared-resource and hint tests have in common: a 32-bit DIB in
// a memory DC with pixel access, and a fixed-pitch test font made explicitly
// so that widths do not depend on the system's default font.
#pragma once

#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace treetest {

// A 32-bit DIB section selected into its own memory DC. Pixels are B, G, R, A
// from the low byte up (0xAARRGGBB as a 32-bit value).
class Dib32 {
public:
    Dib32(int width, int height, bool topDown = true) : width_(width), height_(height), topDown_(topDown) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = topDown ? -height : height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_.Reset(::CreateCompatibleDC(nullptr));
        bitmap_.Reset(::CreateDIBSection(dc_.Get(), &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
        selection_ = cl::ObjectSelection(dc_.Get(), bitmap_.Get());
    }
    HDC Dc() const { return dc_.Get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t& At(int x, int y) {
        ::GdiFlush();
        const int row = topDown_ ? y : height_ - 1 - y;
        return static_cast<std::uint32_t*>(bits_)[static_cast<std::size_t>(row) * width_ + x];
    }
    void Fill(std::uint32_t value) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) At(x, y) = value;
    }
    testing_support::ScreenCapture Capture() {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) pixels.push_back(At(x, y) & 0xFFFFFF);
        return testing_support::ScreenCapture::FromPixels(width_, height_, pixels);
    }

private:
    int width_;
    int height_;
    bool topDown_;
    void* bits_ = nullptr;
    cl::UniqueMemoryDC dc_;
    cl::UniqueBitmap bitmap_;
    cl::ObjectSelection selection_;
};

// A fixed-pitch font of a known face, selected into a DC for the test's life.
inline cl::UniqueFont MakeFixedTestFont(int height = -13) {
    return cl::UniqueFont(::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                        FIXED_PITCH | FF_MODERN, L"Courier New"));
}

} // namespace treetest
