/*
 * Decodes PNG files built in memory and checks their pixels or the error they raise. A PngShape
 * describes a picture, Samples derives its values from the shape alone, the png_test encoder turns
 * both into a file, and Expected works out the colour each pixel must have from the same inputs.
 * One table runs through picture kinds and another through kinds of damage. Damage made to a chunk
 * before it is serialized tests the check on its content; damage made to the finished bytes tests
 * the signature, lengths and checksums.
 */
#include "classlib/image/Png.h"

#include "classlib/io/ReadOnlyMemoryStream.h"
#include "tests/classlib/image/PngTestEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using png_test::PngShape;

// A palette of four colours: red, green, blue, white.
const std::string kFourColours("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\xFF", 12);

std::uint32_t MaxSample(int depth) {
    return (1u << depth) - 1;
}

// As many of the four colours as the bit depth can index.
std::uint32_t PaletteEntries(int depth) {
    // Depth 1 gives min(4, 2) = 2 entries; from depth 2 on all four are usable.
    return std::min(4u, MaxSample(depth) + 1);
}

// Varied samples that reach both ends of the range, so that the filters see
// carries and borrows.
std::vector<std::uint16_t> Samples(const PngShape& shape) {
    const int channels = png_test::Channels(shape.colorType);
    // Palette samples are indexes and must stay below the number of entries; the others use the
    // full range of their depth.
    const std::uint32_t range = shape.colorType == 3 ? PaletteEntries(shape.depth) : MaxSample(shape.depth) + 1;
    // The order is row by row with a pixel's channels side by side, so channel c of pixel p sits
    // at p * channels + c. Expected reads it that way.
    std::vector<std::uint16_t> samples;
    for (std::uint32_t y = 0; y < shape.height; ++y)
        for (std::uint32_t x = 0; x < shape.width; ++x)
            for (int c = 0; c < channels; ++c)
                samples.push_back(static_cast<std::uint16_t>((x * 7919u + y * 104729u + c * 31337u + 11u) % range));
    return samples;
}

// What a sample looks like as 8 bits.
std::uint32_t Eight(std::uint32_t sample, int depth) {
    // Narrow samples are stretched until the largest is 255: 3 * 85 and 15 * 17 both give it. A
    // 16-bit sample keeps its high byte, so 0x12FF becomes 0x12.
    switch (depth) {
    case 1:
        return sample ? 255 : 0;
    case 2:
        return sample * 85;
    case 4:
        return sample * 17;
    case 16:
        return sample >> 8;
    default:
        return sample;
    }
}

// Each argument must fit in 8 bits, or it would spill into its neighbour.
std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// The colour a pixel must decode to, from its samples and the key colour the
// test's tRNS chunk names (the sample values of the picture's first pixel).
std::uint32_t Expected(const PngShape& shape, const std::vector<std::uint16_t>& samples, std::size_t pixel) {
    const int channels = png_test::Channels(shape.colorType);
    const auto s = [&](int c) { return std::uint32_t{samples[pixel * channels + c]}; };
    const auto first = [&](int c) { return std::uint32_t{samples[c]}; };
    const bool keyed = !shape.transparency.empty();
    switch (shape.colorType) {
    case 0: {
        const std::uint32_t g = Eight(s(0), shape.depth);
        // The key is compared with the raw samples. Two 16-bit greys that share a high byte look
        // alike after scaling, but only the exact match is transparent.
        return Argb(keyed && s(0) == first(0) ? 0 : 255, g, g, g);
    }
    case 2: {
        const bool key = keyed && s(0) == first(0) && s(1) == first(1) && s(2) == first(2);
        return Argb(key ? 0 : 255, Eight(s(0), shape.depth), Eight(s(1), shape.depth), Eight(s(2), shape.depth));
    }
    case 3: {
        const std::uint32_t index = s(0);
        const auto* p = reinterpret_cast<const std::uint8_t*>(shape.palette.data()) + index * 3;
        // The transparency may cover fewer entries than the palette, and the rest are opaque. With
        // 00 80, entry 0 gets alpha 0, entry 1 gets 0x80, and entries 2 and 3 get 255.
        const std::uint32_t alpha =
            index < shape.transparency.size() ? static_cast<std::uint8_t>(shape.transparency[index]) : 255;
        return Argb(alpha, p[0], p[1], p[2]);
    }
    case 4: {
        const std::uint32_t g = Eight(s(0), shape.depth);
        return Argb(Eight(s(1), shape.depth), g, g, g);
    }
    default:
        return Argb(Eight(s(3), shape.depth), Eight(s(0), shape.depth), Eight(s(1), shape.depth),
                    Eight(s(2), shape.depth));
    }
}

// A tRNS chunk naming the first pixel's colour (grey and RGB pictures).
std::string KeyOfFirstPixel(const PngShape& shape, const std::vector<std::uint16_t>& samples) {
    std::string body;
    // Each sample takes two bytes, high byte first, whatever the bit depth: an 8-bit 0x0B is
    // written as 00 0B.
    for (int c = 0; c < png_test::Channels(shape.colorType); ++c) {
        body += static_cast<char>(samples[c] >> 8);
        body += static_cast<char>(samples[c] & 0xFF);
    }
    return body;
}

struct DecodeCase {
    const char* name;
    int colorType;
    int depth;
    std::uint32_t width;
    std::uint32_t height;
    bool interlaced;
    // A row filter type from 0 to 4, or kMixed.
    int filter;
    bool transparency;
};

constexpr int kMixed = png_test::kMixedFilters;

// Pictures below 8 bits have widths that leave the last byte of a row partly used: 13 pixels of 1
// bit fill 2 bytes with 3 bits over. The interlaced 1 x 1 and 3 x 2 pictures are too small for all
// seven passes, so the decoder must cope with empty ones.
const DecodeCase kDecodeCases[] = {
    {"grey 1", 0, 1, 13, 3, false, 0, false},
    {"grey 2", 0, 2, 7, 3, false, 0, false},
    {"grey 4", 0, 4, 5, 3, false, 0, false},
    {"grey 8", 0, 8, 5, 3, false, 0, false},
    {"grey 16", 0, 16, 5, 3, false, 0, false},
    {"rgb 8", 2, 8, 5, 3, false, 0, false},
    {"rgb 16", 2, 16, 5, 3, false, 0, false},
    {"palette 1", 3, 1, 11, 3, false, 0, false},
    {"palette 2", 3, 2, 9, 3, false, 0, false},
    {"palette 4", 3, 4, 5, 3, false, 0, false},
    {"palette 8", 3, 8, 5, 3, false, 0, false},
    {"grey alpha 8", 4, 8, 5, 3, false, 0, false},
    {"grey alpha 16", 4, 16, 5, 3, false, 0, false},
    {"rgba 8", 6, 8, 5, 3, false, 0, false},
    {"rgba 16", 6, 16, 5, 3, false, 0, false},
    {"rgba 8 sub", 6, 8, 6, 4, false, 1, false},
    {"rgba 8 up", 6, 8, 6, 4, false, 2, false},
    {"rgba 8 average", 6, 8, 6, 4, false, 3, false},
    {"rgba 8 paeth", 6, 8, 6, 4, false, 4, false},
    {"rgb 16 mixed filters", 2, 16, 6, 10, false, kMixed, false},
    {"palette 2 paeth", 3, 2, 9, 4, false, 4, false},
    {"grey 4 average", 0, 4, 9, 4, false, 3, false},
    {"interlaced rgba 8", 6, 8, 9, 9, true, kMixed, false},
    {"interlaced 1 x 1", 6, 8, 1, 1, true, 0, false},
    {"interlaced 3 x 2", 2, 8, 3, 2, true, kMixed, false},
    {"interlaced palette 1", 3, 1, 17, 11, true, kMixed, false},
    {"interlaced grey 16", 0, 16, 10, 7, true, kMixed, false},
    {"tRNS grey 8", 0, 8, 5, 3, false, 0, true},
    {"tRNS grey 2", 0, 2, 7, 3, false, 0, true},
    {"tRNS rgb 8", 2, 8, 5, 3, false, 0, true},
    {"tRNS rgb 16", 2, 16, 5, 3, false, 0, true},
    {"tRNS palette", 3, 2, 9, 3, false, kMixed, true},
};

TEST(Png, DecodesEveryKindOfPicture) {
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        PngShape shape{c.width, c.height, c.depth, c.colorType, c.interlaced, c.filter, {}, {}};
        // At three bytes per entry this is 6 bytes for depth 1 and all 12 from depth 2 on.
        if (c.colorType == 3) shape.palette = kFourColours.substr(0, 3 * PaletteEntries(c.depth));
        const std::vector<std::uint16_t> samples = Samples(shape);
        // The key names a colour of the picture, so this has to come after the samples are made.
        if (c.transparency)
            shape.transparency = c.colorType == 3 ? std::string("\x00\x80", 2) : KeyOfFirstPixel(shape, samples);
        const cl::Png image = cl::Png::Decode(png_test::AsBytes(png_test::EncodePng(shape, samples)));
        const cl::PixelBuffer& p = image.Pixels();
        ASSERT_EQ(p.Width(), static_cast<int>(c.width));
        ASSERT_EQ(p.Height(), static_cast<int>(c.height));
        // Transparency from a tRNS chunk counts as alpha even when the colour type has no alpha
        // channel.
        EXPECT_EQ(image.HasAlpha(), c.transparency || c.colorType == 4 || c.colorType == 6);
        for (std::uint32_t y = 0; y < c.height; ++y)
            for (std::uint32_t x = 0; x < c.width; ++x)
                ASSERT_EQ(p.Pixel(static_cast<int>(x), static_cast<int>(y)),
                          Expected(shape, samples, std::size_t{y} * c.width + x))
                    << "at " << x << ", " << y;
    }
}

// A two-pixel picture checked against literal colours, independent of the
// test's own expectations above.
TEST(Png, KeepsChannelOrderAndAlpha) {
    const PngShape shape{2, 1, 8, 6, false, 0, {}, {}};
    // Samples are in red, green, blue, alpha order; 10 20 30 40 must come out as 0x40102030, with
    // alpha moved to the top.
    const std::vector<std::uint16_t> samples = {0x10, 0x20, 0x30, 0x40, 0xFF, 0x00, 0x80, 0xFF};
    const cl::Png image = cl::Png::Decode(png_test::AsBytes(png_test::EncodePng(shape, samples)));
    EXPECT_EQ(image.Pixels().Pixel(0, 0), 0x40102030u);
    EXPECT_EQ(image.Pixels().Pixel(1, 0), 0xFFFF0080u);
}

TEST(Png, SkipsAncillaryChunksAndJoinsSplitImageData) {
    const PngShape shape{4, 4, 8, 2, false, kMixed, {}, {}};
    const std::vector<std::uint16_t> samples = Samples(shape);
    std::vector<png_test::Chunk> chunks = png_test::PngChunks(shape, samples);
    // This shape has no palette, so the image data directly follows the header, at index 1.
    const std::string data = chunks[1].body;
    chunks[1].body = data.substr(0, 5);
    // The second part must stand directly behind the first, since image data chunks have to be
    // consecutive. It goes in before the text chunk, which shifts the indexes.
    chunks.insert(chunks.begin() + 2, {"IDAT", data.substr(5)});
    // The explicit length keeps the zero byte after the keyword, where a plain C string would end.
    chunks.insert(chunks.begin() + 1, {"tEXt", std::string("Comment\0made by a test", 22)});
    const cl::Png image = cl::Png::Decode(png_test::AsBytes(png_test::Serialize(chunks)));
    // The last pixel, 3 * 4 + 3 = 15, can be right only if both parts were joined.
    EXPECT_EQ(image.Pixels().Pixel(3, 3), Expected(shape, samples, 15));
    EXPECT_FALSE(image.HasAlpha());
}

TEST(Png, LoadsFromTheStreamPosition) {
    const PngShape shape{3, 2, 8, 6, false, 0, {}, {}};
    const std::vector<std::uint16_t> samples = Samples(shape);
    const std::string file = "xx" + png_test::EncodePng(shape, samples);
    cl::ReadOnlyMemoryStream stream(file);
    // Skips the two bytes in front; decoding from the start of the stream would not find the
    // signature.
    stream.SetPosition(2);
    const cl::Png image = cl::Png::LoadFromStream(stream);
    EXPECT_EQ(image.Pixels().Pixel(2, 1), Expected(shape, samples, 5));
}

// --- damaged files

std::string HeaderOnly(std::uint32_t width, std::uint32_t height, int depth, int colorType) {
    // The chunks are well formed but hold only 16 zero bytes of image data, so a refusal comes
    // from the header values or from their mismatch with so little data.
    const PngShape shape{width, height, depth, colorType, false, 0, {}, {}};
    return png_test::Serialize(
        {{"IHDR", png_test::HeaderBody(shape)}, {"IDAT", cl::DeflateLevel9(std::string(16, '\0'))}, {"IEND", {}}});
}

struct DamageCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; each file is built
    // when its case runs.
    std::string (*make)();
};

// A filtered row takes 17 bytes: one for the filter type and 4 * 4 for the samples. Cases below
// count on this.
const PngShape kSmall{4, 3, 8, 6, false, kMixed, {}, {}};

// Yields header, image data and end at indexes 0, 1 and 2; the cases edit them by position.
std::vector<png_test::Chunk> SmallChunks() {
    return png_test::PngChunks(kSmall, Samples(kSmall));
}

const DamageCase kDamageCases[] = {
    {"bad signature",
     [] {
         std::string file = png_test::Serialize(SmallChunks());
         file[1] = 'Q';
         return file;
     }},
    {"bad header CRC",
     [] {
         std::string file = png_test::Serialize(SmallChunks());
         // The signature takes 8 bytes, the chunk's length and type 8, and its body 13, so this is
         // the first CRC byte.
         file[8 + 8 + 13] ^= 1;
         return file;
     }},
    {"bad image data CRC",
     [] {
         std::string file = png_test::Serialize(SmallChunks());
         // The end chunk has no body and fills the last 12 bytes, so the byte before it is the
         // last of the image data's CRC.
         file[file.size() - 12 - 1] ^= 0x40;
         return file;
     }},
    {"short image data",
     [] {
         auto chunks = SmallChunks();
         // Cut before serializing, so the chunk itself is consistent and only the compressed
         // stream inside is incomplete.
         chunks[1].body.resize(chunks[1].body.size() / 2);
         return png_test::Serialize(chunks);
     }},
    {"image data for fewer rows",
     [] {
         auto chunks = SmallChunks();
         PngShape fewer = kSmall;
         // The header still promises 3 rows, or 51 bytes, but the data unpacks to 2 * 17 = 34.
         fewer.height = 2;
         chunks[1].body = cl::DeflateLevel9(png_test::FilteredRows(fewer, Samples(fewer)));
         return png_test::Serialize(chunks);
     }},
    {"image data for more rows",
     [] {
         auto chunks = SmallChunks();
         PngShape more = kSmall;
         // Here the data unpacks to 4 * 17 = 68 bytes, more than the 51 that the header allows
         // for.
         more.height = 4;
         chunks[1].body = cl::DeflateLevel9(png_test::FilteredRows(more, Samples(more)));
         return png_test::Serialize(chunks);
     }},
    {"image data that is not deflate",
     [] {
         auto chunks = SmallChunks();
         // The low four bits of 0x5A are 10, while a zlib stream has 8 there to name deflate.
         chunks[1].body = std::string(40, '\x5A');
         return png_test::Serialize(chunks);
     }},
    {"unknown row filter",
     [] {
         auto chunks = SmallChunks();
         std::string rows = png_test::FilteredRows(kSmall, Samples(kSmall));
         // Index 17 is the filter byte of the second row, and 4 is the highest defined type.
         rows[17] = 5;
         chunks[1].body = cl::DeflateLevel9(rows);
         return png_test::Serialize(chunks);
     }},
    {"missing end",
     [] {
         auto chunks = SmallChunks();
         chunks.pop_back();
         return png_test::Serialize(chunks);
     }},
    {"missing image data",
     [] {
         auto chunks = SmallChunks();
         chunks.erase(chunks.begin() + 1);
         return png_test::Serialize(chunks);
     }},
    {"missing header",
     [] {
         auto chunks = SmallChunks();
         chunks.erase(chunks.begin());
         return png_test::Serialize(chunks);
     }},
    {"chunk longer than the file",
     [] {
         std::string file = png_test::Serialize(SmallChunks());
         // Offset 33 is the first byte of the next chunk's length. Lengths are stored high byte
         // first, so 0x7F claims over two billion bytes.
         file[8 + 8 + 13 + 4] = '\x7F';
         return file;
     }},
    {"chunk length over 2^31",
     [] {
         std::string file = png_test::Serialize(SmallChunks());
         // Sets the top bit, which a PNG length may not use and which a signed 32-bit read would
         // take for a minus sign.
         file[8 + 8 + 13 + 4] = '\xFF';
         return file;
     }},
    {"unknown critical chunk",
     [] {
         auto chunks = SmallChunks();
         // A capital first letter marks a chunk as critical, so a decoder that does not know it
         // may not skip it as it does tEXt.
         chunks.insert(chunks.begin() + 1, {"ZZZZ", "x"});
         return png_test::Serialize(chunks);
     }},
    {"huge dimensions", [] { return HeaderOnly(0x7FFFFFFF, 0x7FFFFFFF, 8, 6); }},
    {"side over the limit", [] { return HeaderOnly(cl::Png::kMaxSide + 1, 1, 8, 6); }},
    {"too many pixels", [] { return HeaderOnly(cl::Png::kMaxSide, cl::Png::kMaxSide, 8, 6); }},
    {"large picture from a few bytes", [] { return HeaderOnly(8000, 8000, 8, 6); }},
    {"zero width", [] { return HeaderOnly(0, 3, 8, 6); }},
    {"rgb at 4 bits", [] { return HeaderOnly(4, 4, 4, 2); }},
    {"palette at 16 bits", [] { return HeaderOnly(4, 4, 16, 3); }},
    {"unknown colour type", [] { return HeaderOnly(4, 4, 8, 5); }},
    {"palette picture without palette",
     [] {
         const PngShape shape{4, 3, 8, 3, false, 0, {}, {}};
         // Samples works without a palette because it takes the number of colours from the depth.
         return png_test::EncodePng(shape, Samples(shape));
     }},
    {"palette of a partial entry",
     [] {
         // Ten bytes make three entries and a third of another.
         const PngShape shape{4, 3, 8, 3, false, 0, kFourColours.substr(0, 10), {}};
         return png_test::EncodePng(shape, Samples(shape));
     }},
    {"transparency longer than the palette",
     [] {
         // Five alpha values for four palette entries.
         const PngShape shape{4, 3, 8, 3, false, 0, kFourColours, std::string(5, '\x10')};
         return png_test::EncodePng(shape, Samples(shape));
     }},
    {"grey key of the wrong size",
     [] {
         // A grey key is one two-byte sample; six bytes would suit an RGB picture.
         const PngShape shape{4, 3, 8, 0, false, 0, {}, std::string(6, '\0')};
         return png_test::EncodePng(shape, Samples(shape));
     }},
};

TEST(Png, RefusesDamagedFilesWithAReadError) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = png_test::AsBytes(c.make());
        try {
            cl::Png::Decode(bytes);
            ADD_FAILURE() << "decoded";
        } catch (const cl::EReadError& e) {
            // Caught through the base type, which shows that a handler for read errors also covers
            // damaged pictures.
            EXPECT_NE(dynamic_cast<const cl::EInvalidPng*>(&e), nullptr);
            // A search from position 0 backwards can match only at the start, so the result 0
            // means the message has this prefix.
            EXPECT_EQ(e.Message().rfind(u"Invalid PNG image: ", 0), 0u);
        }
    }
}

// Every prefix of a valid file is refused, and none is read past its end
// (the sanitizers watch the reads).
TEST(Png, RefusesEveryTruncation) {
    // Interlaced, with palette and transparency, so that the cuts fall into many kinds of chunk.
    const PngShape shape{5, 5, 8, 3, true, kMixed, kFourColours, std::string("\x00", 1)};
    const std::string file = png_test::EncodePng(shape, Samples(shape));
    for (std::size_t size = 0; size < file.size(); ++size) {
        // The copy is exactly as long as the prefix, so a read beyond it leaves the allocation and
        // can be noticed.
        const std::vector<std::uint8_t> prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_THROW(cl::Png::Decode(prefix), cl::EInvalidPng) << size << " bytes";
    }
    // The whole file must decode, which shows that the refusals above come from the cuts alone.
    EXPECT_NO_THROW(cl::Png::Decode(png_test::AsBytes(file)));
}

} // namespace
