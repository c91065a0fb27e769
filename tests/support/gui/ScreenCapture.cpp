/*
 * Copies a rectangle of the screen into memory and writes it out as a PNG. A window is captured
 * through its screen rectangle, so whatever covers it there is captured too. The pixels go by
 * BitBlt into a DIB section and from there into the capture's own vector, which leaves the capture
 * independent of the GDI objects. Screen pixels and pixels composed by a test both lose their high
 * byte on the way in, so captures can be compared by plain equality.
 */
#include "tests/support/gui/ScreenCapture.h"

#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "tests/support/TestSupport.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace testing_support {
namespace {

// Shifts from the top byte down, so the host's byte order does not matter: 0x00000102 goes out as
// 00 00 01 02.
void PutBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((value >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type and the data. The type must
// have at least four characters to read.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    PutBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

} // namespace

cl::UniqueBitmap CreateDib(HDC dc, int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first, so the bits can be read in the same order as
    // pixels_.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    cl::UniqueBitmap bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0));
    if (!bitmap) throw std::runtime_error("CreateDIBSection failed");
    return bitmap;
}

ScreenCapture ScreenCapture::FromScreen(const RECT& area) {
    ScreenCapture capture(area.right - area.left, area.bottom - area.top);
    cl::ClientDC screen;
    cl::UniqueMemoryDC memory(CreateCompatibleDC(screen.Handle()));
    void* bits = nullptr;
    cl::UniqueBitmap dib = CreateDib(screen.Handle(), capture.width_, capture.height_, &bits);
    {
        cl::ObjectSelection selected(memory.Get(), dib.Get());
        BitBlt(memory.Get(), 0, 0, capture.width_, capture.height_, screen.Handle(), area.left, area.top, SRCCOPY);
        // GDI may batch the blit; without the flush the loop below could read the bits before they
        // are drawn.
        GdiFlush();
    }
    const auto* source = static_cast<const uint32_t*>(bits);
    // BI_RGB gives the fourth byte no meaning, so it is cleared to keep comparisons with 0xRRGGBB
    // exact.
    for (size_t i = 0; i < capture.pixels_.size(); ++i) capture.pixels_[i] = source[i] & 0xFFFFFF;
    return capture;
}

ScreenCapture ScreenCapture::FromWindow(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    return FromScreen(area);
}

uint32_t ScreenCapture::Pixel(int x, int y) const {
    // Without the check, x equal to the width would quietly read the first pixel of the next row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the capture");
    return pixels_[size_t(y) * width_ + x];
}

ScreenCapture ScreenCapture::FromPixels(int width, int height, const std::vector<uint32_t>& pixels) {
    ScreenCapture capture(width, height);
    // Too short an input leaves the remaining pixels black, and surplus values are ignored.
    for (size_t i = 0; i < capture.pixels_.size() && i < pixels.size(); ++i) capture.pixels_[i] = pixels[i] & 0xFFFFFFu;
    return capture;
}

bool ScreenCapture::SavePng(const std::string& path) const {
    std::string raw;
    // Each row takes one filter byte and three bytes per pixel: 200 by 100 pixels need 100 * 601 =
    // 60100 bytes.
    raw.reserve(size_t(height_) * (1 + size_t(width_) * 3));
    for (int y = 0; y < height_; ++y) {
        raw += '\0'; // no filter
        for (int x = 0; x < width_; ++x) {
            uint32_t p = Pixel(x, y);
            raw += char((p >> 16) & 0xFF);
            raw += char((p >> 8) & 0xFF);
            raw += char(p & 0xFF);
        }
    }
    // Holds the room available going into compress2 and the length used coming out, hence the
    // resize afterwards.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  uLong(raw.size()), 9) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::string header;
    PutBigEndian(header, uint32_t(width_));
    PutBigEndian(header, uint32_t(height_));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", "");
    std::ofstream out(FilePath(path), std::ios::binary);
    out.write(png.data(), std::streamsize(png.size()));
    return bool(out);
}

} // namespace testing_support
