/*
 * Feeds PCX pictures built in memory to the loader. Header, Palette and the pixel bytes are joined
 * in file order, with each test altering a header field or cutting the data short. A wrong
 * manufacturer byte is passed over in silence, whereas a picture that contradicts its own header
 * raises a read error; in both cases the bitmap keeps what it had.
 */
#include "skin/core/bitmaps/TbsBitmap.h"

#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>

using namespace skincore;

namespace {

// The defaults describe a sound picture: 3 x 2 pixels, 8 bits, run-length encoded, lines padded to
// 4 bytes.
struct PcxHeader {
    int manufacturer = 10;
    int version = 5;
    int encoding = 1;
    int xMax = 2; // width 3
    int yMax = 1; // height 2
    int planes = 1;
    int bytesPerPlaneLine = 4;
};

std::string Header(const PcxHeader& h) {
    // Fields not set below stay 0, among them the left and top limits and the high bytes of the
    // 16-bit numbers. Sizes are thus limited to one byte here.
    std::string bytes(128, '\0');
    bytes[0] = static_cast<char>(h.manufacturer);
    bytes[1] = static_cast<char>(h.version);
    bytes[2] = static_cast<char>(h.encoding);
    bytes[3] = 8; // bits per pixel
    bytes[8] = static_cast<char>(h.xMax);
    bytes[10] = static_cast<char>(h.yMax);
    bytes[65] = static_cast<char>(h.planes);
    bytes[66] = static_cast<char>(h.bytesPerPlaneLine);
    return bytes;
}

// Index i has red i, green 2i, blue 3i.
std::string Palette() {
    // A marker byte goes before the 768 colour bytes, so the block takes 769 bytes at the end of
    // the file.
    std::string bytes(1, '\x0C');
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
        bytes += static_cast<char>(2 * i);
        bytes += static_cast<char>(3 * i);
    }
    return bytes;
}

} // namespace

TEST(TbsBitmapPcxTest, RunLengthPictureWithItsPalette) {
    // Row 0: 1, 2, 3 and a pad byte; row 1: a run of four 5s.
    const std::string data = std::string("\x01\x02\x03\x00", 4) + "\xC4\x05";
    // 0xC4 has its two top bits set, so its low six bits are a count: four times the 5 that
    // follows, the pad byte included.
    cl::MemoryStream stream(Header({}) + data + Palette());
    TbsBitmap bitmap;
    bitmap.LoadFromPcxStream(stream);
    ASSERT_EQ(bitmap.Width(), 3);
    ASSERT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(*bitmap.PixelPtr(0, 0), 0xFF010203u);
    EXPECT_EQ(*bitmap.PixelPtr(2, 0), 0xFF030609u);
    EXPECT_EQ(*bitmap.PixelPtr(2, 1), 0xFF050A0Fu);
}

TEST(TbsBitmapPcxTest, VersionThreeUsesTheSixteenColourPalette) {
    PcxHeader header;
    header.version = 3;
    header.encoding = 0;
    // Unpacked data: two lines of three pixels and a pad byte. Indices 12, 15 and 9 are blue,
    // white and red, and no palette follows.
    const std::string data = std::string("\x0C\x0F\x00\x00\x09\x09\x09\x00", 8);
    cl::MemoryStream stream(Header(header) + data);
    TbsBitmap bitmap;
    bitmap.LoadFromPcxStream(stream);
    EXPECT_EQ(*bitmap.PixelPtr(0, 0), 0xFF0000FFu);
    EXPECT_EQ(*bitmap.PixelPtr(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(*bitmap.PixelPtr(0, 1), 0xFFFF0000u);
}

TEST(TbsBitmapPcxTest, NotAPcxHeaderChangesNothing) {
    PcxHeader header;
    header.manufacturer = 11;
    cl::MemoryStream stream(Header(header) + Palette());
    TbsBitmap bitmap;
    bitmap.SetSize(1, 1);
    bitmap.Clear(0x12345678);
    bitmap.LoadFromPcxStream(stream);
    EXPECT_EQ(bitmap.Width(), 1);
    EXPECT_EQ(*bitmap.Bits(), 0x12345678u);
}

TEST(TbsBitmapPcxTest, InconsistentPicturesAreReadErrors) {
    struct Case {
        const char* what;
        PcxHeader header;
        std::string after;
    };
    PcxHeader narrowLines;
    narrowLines.bytesPerPlaneLine = 2;
    PcxHeader raw;
    raw.encoding = 0;
    PcxHeader noPalette;
    noPalette.version = 3;
    // Each case breaks one promise. The cut-off run uses version 3 so that a lacking palette
    // cannot be the cause. The raw picture announces 2 x 4 = 8 bytes and gets 7.
    const Case cases[] = {
        {"lines shorter than the width", narrowLines, std::string(20, '\x01') + Palette()},
        {"run-length data ending early", noPalette, std::string("\x01\x02\xC3", 3)},
        {"no room for the palette", PcxHeader{}, std::string(100, '\x01')},
        {"raw data shorter than announced", raw, Palette().substr(0, 7)},
        {"huge run-length picture from a few bytes",
         [] {
             // 255 x 256 pixels, 65280 bytes in all, are announced, but the single run supplies
             // 63.
             PcxHeader h;
             h.yMax = 0xFF;
             h.bytesPerPlaneLine = 0xFF;
             h.xMax = 0xFE;
             return h;
         }(),
         std::string("\xFF\x01", 2) + Palette()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cl::MemoryStream stream(Header(c.header) + c.after);
        TbsBitmap bitmap;
        bitmap.SetSize(1, 1);
        EXPECT_THROW(bitmap.LoadFromPcxStream(stream), cl::EReadError);
        // The picture is refused before the bitmap is resized or its old size is restored; either
        // way the caller sees no change.
        EXPECT_EQ(bitmap.Width(), 1);
    }
}
