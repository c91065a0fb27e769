// Shared pieces of the GDI+ tests: GDI+ running for each test, an offscreen
// 32-bit surface whose pixels are read back exactly, image bytes made on the
// spot, and PNGs of what was drawn under the build folder.
#pragma once

#include "classlib/core/Types.h"
#include "gdiplus/core/TGdiplusStartup.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gdiptest {

// GDI+ runs from set-up to tear-down, as under the program's entry point.
class GdipTest : public ::testing::Test {
protected:
    void SetUp() override { startup_ = std::make_unique<gdip::TGdiplusStartup>(); }
    void TearDown() override { startup_.reset(); }

private:
    std::unique_ptr<gdip::TGdiplusStartup> startup_;
};

// A top-down 32-bit DIB selected into a memory DC.
class DibSurface {
public:
    DibSurface(int width, int height, std::uint32_t rgb = 0xFFFFFF);
    ~DibSurface();
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;

    HDC DC() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // 0xRRGGBB.
    std::uint32_t Pixel(int x, int y) const;
    std::vector<std::uint32_t> Pixels() const;
    // Pixels that differ from before, as the smallest rectangle holding
    // them (empty when none differ).
    RECT ChangedArea(const std::vector<std::uint32_t>& before) const;
    // Writes screenshots/gdiplus/<name>.png in the build folder.
    void SavePng(const std::string& name) const;

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

cl::ustring Wide(const std::string& text);

// The channels of a 0xRRGGBB pixel.
inline int Red(std::uint32_t rgb) {
    return int(rgb >> 16) & 0xFF;
}
inline int Green(std::uint32_t rgb) {
    return int(rgb >> 8) & 0xFF;
}
inline int Blue(std::uint32_t rgb) {
    return int(rgb) & 0xFF;
}

// A 24-bit bottom-up BMP file; pixel(x, y) gives 0xRRGGBB with y from the top.
std::string BmpBytes(int width, int height, const std::function<std::uint32_t(int x, int y)>& pixel);
// A PNG file of one colour, encoded by GDI+.
std::string PngBytes(int width, int height, std::uint32_t argb);
// Writes bytes to a file in the test's temporary folder; the platform path.
std::string WriteTempFile(const std::string& name, const std::string& bytes);

} // namespace gdiptest
