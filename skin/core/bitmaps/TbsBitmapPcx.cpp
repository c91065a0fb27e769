// The 8-bit PCX reader of the skin bitmap. Every size in the header is checked
// against what the stream holds before anything is allocated or changed.
#include "skin/core/bitmaps/TbsBitmap.h"

#include "classlib/core/Exception.h"
#include "classlib/io/Stream.h"

#include <array>
#include <cstdint>
#include <vector>

namespace skincore {

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kPaletteSize = 768;
// A run byte repeats its value at most 63 times, so RLE data cannot expand by
// more than that; larger announced pictures are inconsistent.
constexpr std::uint64_t kMaxRunExpansion = 63;

[[noreturn]] void ReadError() {
    throw cl::EReadError(u"Stream read error");
}

// Low byte first: the bytes 0x40, 0x01 give 0x0140, which is 320.
int Field16(const std::array<std::uint8_t, kHeaderSize>& header, std::size_t at) {
    return header[at] | (header[at + 1] << 8);
}

// The standard 16-colour palette of the platform's display, for version 3
// files, which carry none.
std::array<TbsColor, 256> SystemPalette16() {
    static constexpr TbsColor colors[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // Entries from 16 up stay zero, so pixels with those indexes come out black.
    std::array<TbsColor, 256> palette{};
    for (int i = 0; i < 16; ++i) palette[static_cast<std::size_t>(i)] = colors[i];
    return palette;
}

// Expands the run-length data to exactly outputSize bytes, or throws when the input ends early.
// Runs may cross from one line into the next, since the output is treated as one block.
std::vector<std::uint8_t> DecodeRle(const std::vector<std::uint8_t>& data, std::size_t outputSize) {
    std::vector<std::uint8_t> out;
    out.reserve(outputSize);
    std::size_t i = 0;
    while (out.size() < outputSize) {
        if (i >= data.size()) ReadError();
        const std::uint8_t byte = data[i++];
        // Below 192 a byte stands for itself; from 192 up its low six bits are a count for the
        // next byte. So 0xC5, 0x07 gives five bytes of 7, and a literal 200 has to be written as a
        // run of one.
        if (byte < 192) {
            out.push_back(byte);
            continue;
        }
        if (i >= data.size()) ReadError();
        const std::uint8_t value = data[i++];
        // The last run is cut so that the output never grows past the size the caller indexes by.
        const std::size_t count = std::min<std::size_t>(byte & 0x3F, outputSize - out.size());
        out.insert(out.end(), count, value);
    }
    return out;
}

} // namespace

// Reads the header, checks it, decodes the whole picture in memory and only then resizes the
// bitmap, so a picture that fails to decode leaves the old one in place. A first byte that is not
// accepted returns quietly, with the header already consumed.
void TbsBitmap::LoadFromPcxStream(cl::Stream& stream) {
    std::array<std::uint8_t, kHeaderSize> header{};
    stream.ReadBuffer(header.data(), header.size());
    if (header[0] != 10 && header[0] != 205) return;
    // The header holds the first and last column, both inclusive: 0 and 319 make a width of 320.
    // The height is found the same way.
    const int width = Field16(header, 8) - Field16(header, 4) + 1;
    const int height = Field16(header, 10) - Field16(header, 6) + 1;
    const std::uint64_t bytesPerLine = static_cast<std::uint64_t>(header[65]) * Field16(header, 66);
    // The copy below reads width bytes from each line, so a shorter line would run into the next
    // one or past the end.
    if (width <= 0 || height <= 0 || bytesPerLine < static_cast<std::uint64_t>(width)) ReadError();

    const bool systemPalette = header[1] == 3;
    const std::int64_t remaining = stream.Remaining();
    const std::uint64_t paletteBytes = systemPalette ? 0 : kPaletteSize + 1;
    if (static_cast<std::uint64_t>(remaining) < paletteBytes) ReadError();
    const std::uint64_t planeBytes = bytesPerLine * static_cast<std::uint64_t>(height);
    const bool encoded = header[2] == 1;
    const std::uint64_t available = static_cast<std::uint64_t>(remaining);
    // With 1000 bytes left, encoded data may announce at most 63000 bytes; plain data must be
    // there in full.
    if (planeBytes > (encoded ? available * kMaxRunExpansion : available)) ReadError();

    // Takes everything up to the end of the stream, because the palette is found by counting back
    // 768 bytes from there.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(available));
    if (!data.empty()) stream.ReadBuffer(data.data(), data.size());
    std::array<TbsColor, 256> palette = SystemPalette16();
    if (!systemPalette) {
        const std::uint8_t* entries = data.data() + data.size() - kPaletteSize;
        for (std::size_t i = 0; i < 256; ++i)
            palette[i] = (static_cast<TbsColor>(entries[3 * i]) << 16) | (entries[3 * i + 1] << 8) | entries[3 * i + 2];
    }
    const std::vector<std::uint8_t> plane =
        encoded ? DecodeRle(data, static_cast<std::size_t>(planeBytes))
                : std::vector<std::uint8_t>(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(planeBytes));

    SetSize(width, height);
    // The rows are written by the header's size, so nothing is stored unless the bitmap really
    // took that size.
    if (Empty() || width_ != width || height_ != height) return;
    Flush();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* line = plane.data() + static_cast<std::size_t>(y) * bytesPerLine;
        TbsColor* row = ScanLine(y);
        // Palette entries carry no alpha; every pixel is made opaque here.
        for (int x = 0; x < width; ++x) row[x] = palette[line[x]] | 0xFF000000u;
    }
}

} // namespace skincore
