/*
 * Checks reading and writing of BMP data through memory streams. Sample makes a picture and Encode
 * its bytes, which are compared with the file layout or loaded again and compared with the
 * picture. Paletted and run-length files are put together by hand, with PutU32 filling in header
 * fields afterwards. Further tests damage or shorten good files and expect the library's own
 * exceptions, and the last one covers the bounds and size limit of PixelBuffer itself.
 */
#include "classlib/image/Bmp.h"
#include "classlib/io/MemoryStream.h"

#include <gtest/gtest.h>

namespace {

// Up to a width of 5 each pixel gets its own value, so swapped rows, columns or channels show.
// Pixel (0, 1) is 5 * 0x00010203 + 0x00100000 = 0x00150A0F. The top byte stays 0 at the sizes used
// here, which lets the 24-bit form round-trip.
cl::PixelBuffer Sample(int width, int height) {
    cl::PixelBuffer pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.SetPixel(x, y, 0x00010203u * static_cast<std::uint32_t>(x + 5 * y) + 0x00100000u * y);
    return pixels;
}

std::string Encode(const cl::Bmp& bmp) {
    cl::MemoryStream stream;
    bmp.SaveToStream(stream);
    return stream.Bytes();
}

// Stores the lowest byte first, so 78 becomes 4E 00 00 00. It overwrites and does not extend: the
// four bytes must already be there.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

TEST(Bmp, SavesTheCanonicalTwentyFourBitForm) {
    const std::string bytes = Encode(cl::Bmp(Sample(3, 2)));
    // 3 pixels * 3 bytes = 9, padded to 12 per row; 2 rows after 54 header bytes.
    ASSERT_EQ(bytes.size(), 54u + 24u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(bytes.substr(2, 4), std::string("\x4E\0\0\0", 4)); // bfSize = 78
    EXPECT_EQ(bytes.substr(10, 4), std::string("\x36\0\0\0", 4)); // pixels at 54
    EXPECT_EQ(bytes.substr(14, 4), std::string("\x28\0\0\0", 4)); // 40-byte info header
    EXPECT_EQ(bytes.substr(28, 2), std::string("\x18\0", 2)); // 24 bits per pixel
    EXPECT_EQ(bytes.substr(30, 4), std::string("\0\0\0\0", 4)); // no compression
    // The bottom row (y = 1) comes first, as blue, green, red.
    const std::uint32_t bottomLeft = Sample(3, 2).Pixel(0, 1);
    // The pixel is 0x00150A0F, so byte 54 holds 0x0F (blue) and byte 56 holds 0x15 (red).
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[54]), bottomLeft & 0xFF);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[56]), (bottomLeft >> 16) & 0xFF);
}

TEST(Bmp, RoundTripsAndConsumesExactlyTheFileSize) {
    for (int bpp : {24, 32}) {
        cl::PixelBuffer pixels = Sample(5, 3);
        // Only the 32-bit form has room for the top byte; at 24 bits this value could not survive
        // the round trip.
        if (bpp == 32) pixels.SetPixel(1, 1, 0x80FF0000u);
        const std::string bytes = Encode(cl::Bmp(pixels, bpp));
        // Two files and a tail in one stream: the second load and the final read succeed only if
        // each load stops exactly at the end of its own file.
        cl::MemoryStream stream(bytes + bytes + "rest");
        const cl::Bmp first = cl::Bmp::LoadFromStream(stream);
        EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(bytes.size()));
        const cl::Bmp second = cl::Bmp::LoadFromStream(stream);
        EXPECT_EQ(stream.ReadBytes(4), "rest");
        EXPECT_EQ(first.Pixels(), pixels) << bpp;
        EXPECT_EQ(second.BitsPerPixel(), bpp);
        EXPECT_EQ(Encode(second), bytes);
    }
}

TEST(Bmp, ReadsPalettedAndTopDownFiles) {
    // 2 x 2, 8 bits per pixel, two palette entries, rows stored top-down.
    std::string bytes("BM", 2);
    bytes += std::string(12, '\0');
    // The third field is the height, -2 as a signed number; the negative sign is what marks the
    // rows as stored from the top.
    const std::string info = std::string("\x28\0\0\0"
                                         "\x02\0\0\0"
                                         "\xFE\xFF\xFF\xFF"
                                         "\x01\0"
                                         "\x08\0",
                                         16) +
                             std::string(16, '\0') + std::string("\x02\0\0\0", 4) + std::string(4, '\0');
    bytes += info;
    // An entry is blue, green, red and an unused byte, so 00 00 FF 00 is red.
    bytes += std::string("\x00\x00\xFF\x00"
                         "\xFF\x00\x00\x00",
                         8); // red, blue
    // Each row is two colour indexes padded to four bytes: 0, 1 on top and 1, 1 below.
    bytes += std::string("\x00\x01\0\0"
                         "\x01\x01\0\0",
                         8);
    // The total size is known only now. The pixels start at 14 + 40 + 8 = 62, behind both headers
    // and the palette.
    PutU32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    PutU32(bytes, 10, 14 + 40 + 8);
    cl::MemoryStream stream(bytes);
    const cl::Bmp bmp = cl::Bmp::LoadFromStream(stream);
    EXPECT_EQ(bmp.BitsPerPixel(), 8);
    EXPECT_EQ(bmp.Pixels().Pixel(0, 0), 0x00FF0000u);
    EXPECT_EQ(bmp.Pixels().Pixel(1, 0), 0x000000FFu);
    EXPECT_EQ(bmp.Pixels().Pixel(0, 1), 0x000000FFu);
}

// An 8-bit file with a red (0) and blue (1) palette and the given pixel data.
std::string PalettedFile(int width, int height, std::uint32_t compression, const std::string& data) {
    std::string bytes("BM", 2);
    bytes += std::string(12, '\0');
    bytes += std::string("\x28\0\0\0", 4);
    bytes += std::string(8, '\0');
    // Offsets count from the start of the file. The info header begins at 14, so width is at 18,
    // height at 22 and compression at 30; each is appended as zeros first because PutU32 needs
    // existing bytes.
    PutU32(bytes, 18, static_cast<std::uint32_t>(width));
    PutU32(bytes, 22, static_cast<std::uint32_t>(height));
    bytes += std::string("\x01\0\x08\0", 4);
    bytes += std::string(4, '\0');
    PutU32(bytes, 30, compression);
    bytes += std::string(12, '\0');
    bytes += std::string("\x02\0\0\0", 4); // colours used
    bytes += std::string(4, '\0');
    bytes += std::string("\x00\x00\xFF\x00"
                         "\xFF\x00\x00\x00",
                         8);
    bytes += data;
    PutU32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    PutU32(bytes, 10, 14 + 40 + 8);
    return bytes;
}

TEST(Bmp, ReadsRunLengthData) {
    // Bottom row: a run of two blue, end of line. Top row: one red, then an
    // absolute run of blue, red, blue (padded to a word; its last pixel falls
    // outside the row), end of bitmap.
    const std::string data("\x02\x01"
                           "\x00\x00"
                           "\x01\x00"
                           "\x00\x03\x01\x00\x01\x00"
                           "\x00\x01",
                           14);
    // Compression 1 is 8-bit run-length coding. A pair with a nonzero first byte repeats a colour,
    // so 02 01 is two pixels of colour 1. A zero first byte is an escape: 00 00 ends the row, 00
    // 01 ends the bitmap, and 00 03 announces three literal pixels.
    cl::MemoryStream stream(PalettedFile(3, 2, 1, data));
    const cl::Bmp bmp = cl::Bmp::LoadFromStream(stream);
    const std::uint32_t red = 0x00FF0000u, blue = 0x000000FFu;
    EXPECT_EQ(bmp.Pixels().Pixel(0, 1), blue);
    EXPECT_EQ(bmp.Pixels().Pixel(1, 1), blue);
    EXPECT_EQ(bmp.Pixels().Pixel(2, 1), red); // not covered: colour 0
    EXPECT_EQ(bmp.Pixels().Pixel(0, 0), red);
    EXPECT_EQ(bmp.Pixels().Pixel(1, 0), blue);
    EXPECT_EQ(bmp.Pixels().Pixel(2, 0), red);
}

TEST(Bmp, DamagedHeadersRaiseOurExceptionsOnly) {
    const std::string files[] = {
        Encode(cl::Bmp(Sample(3, 3))), Encode(cl::Bmp(Sample(2, 2), 32)),
        PalettedFile(3, 2, 1, std::string("\x02\x01\x00\x00\x00\x03\x01\x00\x01\x00\x00\x01", 12)),
        PalettedFile(2, 2, 0, std::string("\x00\x01\0\0\x01\x00\0\0", 8))};
    for (const auto& file : files) {
        for (std::size_t at = 0; at < file.size(); ++at) {
            // These values turn header fields into zero, small, very large or, with the sign bit
            // set, negative numbers.
            for (unsigned char value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
                std::string damaged = file;
                damaged[at] = static_cast<char>(value);
                cl::MemoryStream stream(damaged);
                // Some changes still leave a loadable picture, so a normal return is accepted. An
                // exception of another family, such as std::bad_alloc, gets past this catch and
                // fails the test.
                try {
                    cl::Bmp::LoadFromStream(stream);
                } catch (const cl::Exception&) {}
                EXPECT_LE(stream.Position(), static_cast<std::int64_t>(damaged.size()));
            }
        }
    }
}

TEST(Bmp, TruncatedOrOversizedFilesAreRejected) {
    const std::string good = Encode(cl::Bmp(Sample(4, 4)));
    struct Case {
        const char* what;
        std::string bytes;
        bool readError; // the stream is shorter than the header says
    };
    std::string bigSize = good;
    PutU32(bigSize, 2, 0x7FFFFFF0u);
    std::string smallSize = good;
    // The claimed 60 bytes leave 6 after the headers, while four rows of 12 bytes need 48.
    PutU32(smallSize, 2, 60);
    std::string hugeWidth = good;
    // At three bytes per pixel a row would take 0xC0000000 bytes, more than a signed 32-bit number
    // can hold.
    PutU32(hugeWidth, 18, 0x40000000u);
    std::string zeroHeight = good;
    PutU32(zeroHeight, 22, 0);
    std::string badOffset = good;
    PutU32(badOffset, 10, 0xFFFFFF00u);
    std::string badDepth = good;
    badDepth[28] = 7;
    std::string notBmp = good;
    notBmp[0] = 'X';
    const Case cases[] = {
        {"empty", "", true},
        {"header only", good.substr(0, 10), true},
        {"truncated pixels", good.substr(0, good.size() - 1), true},
        {"size beyond the stream", bigSize, true},
        {"size too small for the pixels", smallSize, false},
        {"huge width", hugeWidth, false},
        {"zero height", zeroHeight, false},
        {"pixel offset outside", badOffset, false},
        {"unknown depth", badDepth, false},
        {"no signature", notBmp, false},
    };
    for (const auto& c : cases) {
        cl::MemoryStream stream(c.bytes);
        // Data that ends too early and a header that contradicts itself are reported with
        // different exception types.
        if (c.readError) {
            EXPECT_THROW(cl::Bmp::LoadFromStream(stream), cl::EReadError) << c.what;
        } else {
            EXPECT_THROW(cl::Bmp::LoadFromStream(stream), cl::EInvalidBitmap) << c.what;
        }
    }
}

TEST(PixelBuffer, BoundsAreChecked) {
    cl::PixelBuffer pixels(2, 2, 0xFF00FF00u);
    EXPECT_EQ(pixels.Pixel(1, 1), 0xFF00FF00u);
    EXPECT_THROW(pixels.Pixel(2, 0), cl::EAssertionFailed);
    EXPECT_THROW(pixels.SetPixel(0, -1, 0), cl::EAssertionFailed);
    EXPECT_THROW(pixels.ScanLine(2), cl::EAssertionFailed);
    pixels.SetPixel(0, 0, 1);
    // Pixels inside both sizes are kept and new ones take the fill value, so (0, 0) still reads 1
    // and the new column 2 reads 7.
    pixels.SetSize(3, 1, 7);
    EXPECT_EQ(pixels.Pixel(0, 0), 1u);
    EXPECT_EQ(pixels.Pixel(2, 0), 7u);
    // Each side fits an int, but the product is 2^40, which cut to 32 bits would be 0 and look
    // harmless.
    EXPECT_THROW(cl::PixelBuffer(1 << 20, 1 << 20), cl::EOutOfResources);
}

} // namespace
