/*
 * Gives the GDI+ tests a memory surface to draw on and image files built on the spot. A surface
 * pairs a memory DC with the bitmap behind it, so what is drawn through the DC can be read
 * straight from the bitmap's memory once GDI has flushed. BMP bytes are put together by hand and
 * PNG bytes are encoded by GDI+ in a memory stream. Calls into GDI+ need it to be running, which
 * the test fixture sees to.
 */
#include "tests/gdiplus/GdipTestSupport.h"

#include "classlib/text/Utf8.h"
#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/images/TGPImage.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <fstream>

using namespace gdip;

namespace gdiptest {
namespace {

const CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// Appends the low byte first, as BMP headers require: 0x1234 becomes 34 12.
void Put16(std::string& out, unsigned v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

DibSurface::DibSurface(int width, int height, std::uint32_t rgb) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so row 0 in memory is the top row and y * width +
    // x finds a pixel without flipping.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint32_t*>(bits);
    dc_ = ::CreateCompatibleDC(nullptr);
    old_ = ::SelectObject(dc_, bitmap_);
    std::fill(bits_, bits_ + std::size_t(width) * height, rgb);
}

// The old object goes back into the DC first, because GDI does not delete a bitmap that is still
// selected.
DibSurface::~DibSurface() {
    ::SelectObject(dc_, old_);
    ::DeleteDC(dc_);
    ::DeleteObject(bitmap_);
}

std::uint32_t DibSurface::Pixel(int x, int y) const {
    ::GdiFlush();
    // The top byte of a 32-bit BI_RGB pixel holds no colour and may differ after drawing, so it is
    // masked off before comparison.
    return bits_[std::size_t(y) * width_ + x] & 0xFFFFFF;
}

std::vector<std::uint32_t> DibSurface::Pixels() const {
    ::GdiFlush();
    std::vector<std::uint32_t> pixels(bits_, bits_ + std::size_t(width_) * height_);
    for (auto& p : pixels) p &= 0xFFFFFF;
    return pixels;
}

// The snapshot must come from a surface of the same size, since both vectors are walked with the
// same index.
RECT DibSurface::ChangedArea(const std::vector<std::uint32_t>& before) const {
    const auto now = Pixels();
    // Starts inside out, so the first differing pixel sets all four edges. One change at (3, 4)
    // gives {3, 4, 4, 5}, with right and bottom exclusive.
    RECT area{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (now[std::size_t(y) * width_ + x] != before[std::size_t(y) * width_ + x]) {
                area.left = std::min<LONG>(area.left, x);
                area.top = std::min<LONG>(area.top, y);
                area.right = std::max<LONG>(area.right, x + 1);
                area.bottom = std::max<LONG>(area.bottom, y + 1);
            }
    // Any change makes right at least 1, so 0 means that nothing differed.
    if (area.right == 0) area = RECT{};
    return area;
}

void DibSurface::SavePng(const std::string& name) const {
    ::GdiFlush();
    gp::GpBitmap* bitmap = nullptr;
    // GDI+ works on the surface's own memory here, not on a copy, so the pixels must stay in place
    // until the save is done.
    gpflat::GdipCreateBitmapFromScan0(width_, height_, width_ * 4, PixelFormat32bppRGB, reinterpret_cast<BYTE*>(bits_),
                                      &bitmap);
    TGPImage image(bitmap, gp::Ok);
    const std::string path = testing_support::ScreenshotPath("gdiplus/" + name + ".png");
    EXPECT_EQ(image.Save(Wide(path), kPngEncoder), gp::Ok) << path;
}

cl::ustring Wide(const std::string& text) {
    return cl::Utf8Decode(text);
}

std::string BmpBytes(int width, int height, const std::function<std::uint32_t(int x, int y)>& pixel) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string out = "BM";
    Put32(out, 54 + stride * height);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 24);
    // These 24 zero bytes complete the header, bringing the 30 written so far to the 54 given
    // above as the pixel offset.
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    // The bottom row is stored first, while the callback still receives y counted from the top.
    for (int row = height - 1; row >= 0; --row) {
        std::string line;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = pixel(x, row);
            line += char(rgb & 0xFF);
            line += char((rgb >> 8) & 0xFF);
            line += char((rgb >> 16) & 0xFF);
        }
        line.resize(stride, '\0');
        out += line;
    }
    return out;
}

std::string PngBytes(int width, int height, std::uint32_t argb) {
    gp::GpBitmap* bitmap = nullptr;
    gpflat::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap);
    TGPImage image(bitmap, gp::Ok);
    gp::GpGraphics* graphics = nullptr;
    gpflat::GdipGetImageGraphicsContext(bitmap, &graphics);
    gpflat::GdipGraphicsClear(graphics, argb);
    gpflat::GdipDeleteGraphics(graphics);
    IStream* stream = nullptr;
    ::CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    image.Save(stream, kPngEncoder);
    HGLOBAL memory = nullptr;
    ::GetHGlobalFromStream(stream, &memory);
    STATSTG stat{};
    // The memory block can be larger than what was written, so the length comes from the stream.
    stream->Stat(&stat, STATFLAG_NONAME);
    const char* data = static_cast<const char*>(::GlobalLock(memory));
    // The bytes are copied out before the release, which frees the memory along with the stream.
    std::string bytes(data, std::size_t(stat.cbSize.QuadPart));
    ::GlobalUnlock(memory);
    stream->Release();
    return bytes;
}

std::string WriteTempFile(const std::string& name, const std::string& bytes) {
    const std::string path = testing_support::TempDir() + "\\" + name;
    // Binary mode keeps line feed bytes from being expanded, and the temporary stream closes at
    // the end of the statement, so the file is complete on return.
    std::ofstream(testing_support::FilePath(path), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

} // namespace gdiptest
