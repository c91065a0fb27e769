/*
 * Builds tiny JPEG, PNG, BMP, TIFF and GIF headers byte by byte and checks the width and height
 * that the header readers find in them. The byte helpers feed one builder per format, and the
 * builders feed both the good files and the damaged ones. ImageSizeFromHeader picks its reader by
 * the file name's extension, so each sample travels with a name. Whatever is cut, corrupt or
 * misnamed must give 0 x 0.
 */
#include "gdiplus/headers/ImageHeaderSize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using namespace gdip;

namespace {

using Bytes = std::string;

Bytes Raw(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}
// Only the low 16 bits are kept, so BE32 and LE32 can be put together from two halves.
Bytes BE16(int v) {
    return Raw({(v >> 8) & 0xFF, v & 0xFF});
}
Bytes BE32(std::uint32_t v) {
    return BE16(int(v >> 16)) + BE16(int(v & 0xFFFF));
}
Bytes LE16(int v) {
    return Raw({v & 0xFF, (v >> 8) & 0xFF});
}
Bytes LE32(std::int32_t v) {
    // Going through unsigned makes the shift well defined for negative values: -48 becomes the
    // bytes D0 FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    return LE16(int(u & 0xFFFF)) + LE16(int(u >> 16));
}

Bytes Png(int width, int height) {
    // 13 is the length of the IHDR data: two sizes of four bytes and five single bytes. The
    // checksum after it is left at zero, so a reader that verified it would reject these samples.
    return Bytes("\x89PNG\r\n\x1A\n", 8) + BE32(13) + "IHDR" + BE32(width) + BE32(height) + Raw({8, 6, 0, 0, 0}) +
           BE32(0);
}

// An APP0 segment, fill bytes, markers without length, then the frame.
Bytes Jpeg(int width, int height) {
    // Segment lengths count their own two bytes, so 16 covers the 14 bytes after it. Those 14 are
    // given as an explicit length because the text holds zero bytes. In the frame the height comes
    // before the width.
    return Raw({0xFF, 0xD8}) + Raw({0xFF, 0xE0}) + BE16(16) + Bytes("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14) +
           Raw({0xFF, 0xFF, 0xFF, 0x01}) + Raw({0xFF, 0xD3}) + Raw({0xFF, 0xDB}) + BE16(4) + Raw({0, 0}) +
           Raw({0xFF, 0xC0}) + BE16(17) + Raw({8}) + BE16(height) + BE16(width) + Raw({3, 1, 0x22, 0});
}

Bytes Bmp(int width, int height) {
    // Pixel data would start at 54, which is 14 bytes of file header plus 40 of info header. The
    // sample ends after the bit depth, well past the height.
    return Bytes("BM") + LE32(70) + LE32(0) + LE32(54) + LE32(40) + LE32(width) + LE32(height) + LE16(1) + LE16(24);
}

// Little-endian TIFF: a first entry of another tag, the width as a SHORT and
// the height as a LONG.
Bytes Tiff(int width, int height) {
    // An entry takes 12 bytes. Writing a SHORT as 32 bits works because little-endian order puts
    // the low half first, where a SHORT is read.
    auto entry = [](int tag, int type, std::int32_t value) { return LE16(tag) + LE16(type) + LE32(1) + LE32(value); };
    return Bytes("II") + LE16(42) + LE32(8) + LE16(3) + entry(254, 4, 0) + entry(256, 3, width) +
           entry(257, 4, height) + LE32(0);
}

// GIF with a global colour table of four entries (packed 0x81) and a graphic
// control extension before the image descriptor.
Bytes Gif(int width, int height) {
    return Bytes("GIF89a") + LE16(width) + LE16(height) + Raw({0x81, 0, 0}) + Bytes(12, '\x10') +
           Raw({0x21, 0xF9, 4, 0, 0, 0, 0, 0}) + Raw({0x2C}) + LE16(0) + LE16(0) + LE16(width) + LE16(height) +
           Raw({0});
}

struct Good {
    const char* name;
    Bytes bytes;
    TImageHeaderSize size;
};

const std::vector<Good>& GoodFiles() {
    static const std::vector<Good> files = {
        {"photo.jpg", Jpeg(640, 480), {640, 480}}, {"shot.png", Png(300, 200), {300, 200}},
        {"icon.bmp", Bmp(32, 16), {32, 16}},       {"scan.tiff", Tiff(1200, 900), {1200, 900}},
        {"anim.gif", Gif(120, 60), {120, 60}},
    };
    return files;
}

// Widens byte by byte, so the names must be plain ASCII.
cl::ustring Wide(const char* text) {
    return cl::ustring(text, text + std::char_traits<char>::length(text));
}

TEST(ImageHeaderSizeTest, GoodFilesOfEveryFormatGiveTheirSize) {
    for (const Good& g : GoodFiles()) EXPECT_EQ(ImageSizeFromHeader(g.bytes, Wide(g.name)), g.size) << g.name;
}

// Only the last extension counts, and it beats the content: PNG bytes named x.gif give nothing.
// The short form .tif has no reader, though .tiff does, and a dot in a folder name is no
// extension.
TEST(ImageHeaderSizeTest, TheExtensionChoosesTheReaderInAnyLetterCase) {
    const Bytes tiff = Tiff(40, 30);
    struct Case {
        const char* name;
        Bytes bytes;
        TImageHeaderSize size;
    } cases[] = {
        {"x.tif", tiff, {0, 0}},
        {"x.TIFF", tiff, {40, 30}},
        {"C:\\pics\\x.JpEg", Jpeg(8, 9), {8, 9}},
        {"x.jpeg", Jpeg(8, 9), {8, 9}},
        {"x.png.bak", Png(300, 200), {0, 0}},
        {"folder.png\\noextension", Png(300, 200), {0, 0}},
        {"x.gif", Png(300, 200), {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(ImageSizeFromHeader(c.bytes, Wide(c.name)), c.size) << c.name;
}

TEST(ImageHeaderSizeTest, SizesAreTheLow16BitsAndATopDownBitmapIsPositive) {
    // 0x12345 keeps 0x2345 and 0x10002 keeps 2.
    EXPECT_EQ(PngHeaderSize(Png(0x12345, 0x10002)), (TImageHeaderSize{0x2345, 2}));
    EXPECT_EQ(BmpHeaderSize(Bmp(64, -48)), (TImageHeaderSize{64, 48}));
    EXPECT_EQ(TiffHeaderSize(Tiff(-20, 10)), (TImageHeaderSize{20, 10}));
}

// Every cut of a good file either still holds the size or gives 0 x 0; the
// sanitizers watch that no reader looks past the end.
TEST(ImageHeaderSizeTest, TruncatedFilesNeverReadPastTheEnd) {
    for (const Good& g : GoodFiles()) {
        for (std::size_t length = 0; length < g.bytes.size(); ++length) {
            const Bytes cut = g.bytes.substr(0, length);
            const TImageHeaderSize size = ImageSizeFromHeader(cut, Wide(g.name));
            // A half-read size, such as the right width with height 0, fails here.
            EXPECT_TRUE(size == g.size || size == TImageHeaderSize{}) << g.name << " cut at " << length;
        }
    }
}

TEST(ImageHeaderSizeTest, CorruptFilesStopWithNoSize) {
    // A length below 2 does not even cover the length field, so a reader that trusted it might
    // never move on.
    const Bytes jpegLoop = Raw({0xFF, 0xD8, 0xFF, 0xE0}) + BE16(0) + Bytes(40, '\0');
    const Bytes jpegShortLength = Raw({0xFF, 0xD8, 0xFF, 0xE1}) + BE16(1) + Raw({0xFF, 0xE1}) + BE16(1);
    const Bytes jpegFillToEnd = Raw({0xFF, 0xD8}) + Bytes(50, '\xFF');
    const Bytes jpegNoFrame = Raw({0xFF, 0xD8, 0xFF, 0xE0}) + BE16(60000) + Bytes(10, '\0');
    Bytes tiffFarDirectory = Tiff(40, 30);
    tiffFarDirectory.replace(4, 4, LE32(100000));
    // The directory claims 60000 entries, but the data stop inside the first one, before its
    // value.
    Bytes tiffTooManyEntries = Bytes("II") + LE16(42) + LE32(8) + LE16(60000) + LE16(256) + LE16(3) + LE32(1);
    // Each 0x21 opens an extension; the block length read next is also 0x21, or 33 bytes, more
    // than are left.
    const Bytes gifNoSeparator = Bytes("GIF89a") + LE16(1) + LE16(1) + Raw({0, 0, 0}) + Bytes(30, '\x21');
    Bytes gifHugeTable = Gif(10, 10);
    // Byte 10 holds the packed flags. 0x87 announces 256 colours, or 768 bytes of table, far more
    // than the file has.
    gifHugeTable[10] = '\x87';
    struct Case {
        const char* what;
        Bytes bytes;
        const char* name;
    } cases[] = {
        {"JPEG segment length 0", jpegLoop, "x.jpg"},
        {"JPEG segment length 1", jpegShortLength, "x.jpg"},
        {"JPEG of fill bytes", jpegFillToEnd, "x.jpg"},
        {"JPEG segment beyond the end", jpegNoFrame, "x.jpg"},
        {"JPEG without its signature", Jpeg(5, 5).substr(1), "x.jpg"},
        {"PNG with a wrong signature", "\x89PNX" + Png(3, 3).substr(4), "x.png"},
        {"BMP without BM", "XM" + Bmp(3, 3).substr(2), "x.bmp"},
        {"TIFF directory beyond the end", tiffFarDirectory, "x.tiff"},
        {"TIFF with more entries than bytes", tiffTooManyEntries, "x.tiff"},
        {"big-endian TIFF", "MM" + Tiff(3, 3).substr(2), "x.tiff"},
        {"GIF without an image", gifNoSeparator, "x.gif"},
        {"GIF colour table beyond the end", gifHugeTable, "x.gif"},
        {"GIF shorter than its header", Bytes("GIF89a") + Bytes(10, '\0'), "x.gif"},
    };
    for (const Case& c : cases) EXPECT_EQ(ImageSizeFromHeader(c.bytes, Wide(c.name)), TImageHeaderSize{}) << c.what;
}

} // namespace
