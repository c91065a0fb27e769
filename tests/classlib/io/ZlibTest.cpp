/*
 * Checks zlib compression by round trip, by stream position after inflating, and by the error
 * raised on bad input. The tests share one generated text, repetitive enough to shrink yet long
 * enough to cut or damage in the middle.
 */
#include "classlib/io/Zlib.h"
#include "classlib/io/MemoryStream.h"

#include <gtest/gtest.h>

namespace {

std::string SampleText() {
    std::string text;
    // The largest product, 2999*7919, fits in an int. The numbers repeat after 1000 lines.
    for (int i = 0; i < 3000; ++i) text += "line " + std::to_string(i * 7919 % 1000) + "\r\n";
    return text;
}

TEST(Zlib, DeflateAtLevelNineRoundTripsWithItsHeader) {
    const std::string text = SampleText();
    const std::string packed = cl::DeflateLevel9(text);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed.substr(0, 2), "\x78\xDA");
    EXPECT_LT(packed.size(), text.size());
    EXPECT_EQ(cl::Inflate(packed), text);
    EXPECT_EQ(cl::Inflate(cl::DeflateLevel9("")), "");
}

TEST(Zlib, InflateStopsAtTheEndOfTheCompressedData) {
    const std::string packed = cl::DeflateLevel9(SampleText());
    cl::MemoryStream source(packed + "TAIL");
    cl::MemoryStream target;
    target.WriteBytes("pre:");
    cl::InflateToStream(source, target);
    EXPECT_EQ(target.Bytes(), "pre:" + SampleText());
    // Inflating leaves the source just after the compressed data, so bytes that follow it can
    // still be read.
    EXPECT_EQ(source.ReadBytes(static_cast<std::size_t>(source.Remaining())), "TAIL");
}

TEST(Zlib, DamagedOrTruncatedDataRaises) {
    const std::string packed = cl::DeflateLevel9(SampleText());
    std::string damaged = packed;
    // XOR with a nonzero value is certain to change the byte.
    damaged[packed.size() / 2] = static_cast<char>(damaged[packed.size() / 2] ^ 0x55);
    // The last input lacks only the final byte of the checksum that ends zlib data, so even
    // complete content must be refused.
    const std::string inputs[] = {"", "not zlib", packed.substr(0, packed.size() / 2), damaged,
                                  packed.substr(0, packed.size() - 1)};
    for (const auto& input : inputs) EXPECT_THROW(cl::Inflate(input), cl::EZlibError) << input.size();
}

} // namespace
