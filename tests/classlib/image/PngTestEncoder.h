// A small PNG encoder for tests: any colour type, bit depth, row filter and
// interlacing, written chunk by chunk so that a test can damage a chunk before
// the file is put together. Samples are given per pixel and channel at the
// picture's bit depth.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/io/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace png_test {

// Rows cycle through the five filters when filter is kMixedFilters.
constexpr int kMixedFilters = -1;

// The encoder takes these values as given and checks none of them. The samples passed along must
// hold width * height * channels values, because FilteredRows indexes them without a bounds check.
struct PngShape {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    int depth = 8;
    int colorType = 6;
    bool interlaced = false;
    int filter = 0;
    std::string palette; // PLTE body
    std::string transparency; // tRNS body
};

struct Chunk {
    std::string type;
    std::string body;
};

inline int Channels(int colorType) {
    switch (colorType) {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 1;
    }
}

inline void PutBigEndian32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

inline std::string Serialize(const std::vector<Chunk>& chunks) {
    std::string out = "\x89PNG\r\n\x1A\n";
    for (const Chunk& chunk : chunks) {
        PutBigEndian32(out, static_cast<std::uint32_t>(chunk.body.size()));
        // The checksum covers the type and the body but not the length. It is computed here, so a
        // body changed in the chunk list before this call still gets a matching one.
        const std::string typeAndBody = chunk.type + chunk.body;
        out += typeAndBody;
        PutBigEndian32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typeAndBody.data()),
                                                             static_cast<uInt>(typeAndBody.size()))));
    }
    return out;
}

inline std::string HeaderBody(const PngShape& shape) {
    std::string body;
    PutBigEndian32(body, shape.width);
    PutBigEndian32(body, shape.height);
    body += static_cast<char>(shape.depth);
    body += static_cast<char>(shape.colorType);
    body += '\0';
    body += '\0';
    body += static_cast<char>(shape.interlaced ? 1 : 0);
    return body;
}

inline int PaethPredictor(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    // Ties go to a, then b, then c, as a decoder resolves them. With a=10, b=20, c=14, p is 16 and
    // the distances are 6, 4 and 2, so c is returned.
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// The filtered rows of the picture (every pass when interlaced), before deflate.
inline std::string FilteredRows(const PngShape& shape, const std::vector<std::uint16_t>& samples) {
    struct Pass {
        std::uint32_t x0, y0, dx, dy;
    };
    static constexpr std::array<Pass, 7> kAdam7 = {
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::vector<Pass> passes = {{0, 0, 1, 1}};
    if (shape.interlaced) passes.assign(kAdam7.begin(), kAdam7.end());
    const int channels = Channels(shape.colorType);
    // Distance in bytes to the matching byte of the pixel on the left, at least 1: RGB at 16 bits
    // gives 6, while grey at 1 bit gives 0 and is raised to 1.
    const std::size_t stride = static_cast<std::size_t>(std::max(1, channels * shape.depth / 8));
    std::string out;
    // Counts on across the passes, so mixed filters do not start again at 0 with each pass.
    int rowNumber = 0;
    for (const Pass& pass : passes) {
        // Rounds up to count a partly covered last step: width 5 with x0=4 and dx=8 gives (5 - 4 +
        // 7) / 8 = 1. The comparison comes first because the unsigned subtraction would wrap for a
        // picture narrower than x0.
        const std::uint32_t w = shape.width > pass.x0 ? (shape.width - pass.x0 + pass.dx - 1) / pass.dx : 0;
        const std::uint32_t h = shape.height > pass.y0 ? (shape.height - pass.y0 + pass.dy - 1) / pass.dy : 0;
        // A pass without columns must not emit filter bytes either; a pass without rows ends by
        // itself in the loop below.
        if (w == 0) continue;
        const std::size_t rowBytes = (std::size_t{w} * channels * shape.depth + 7) / 8;
        // The row above the first one counts as zeros, and this starts afresh in each pass.
        std::vector<std::uint8_t> prior(rowBytes, 0);
        for (std::uint32_t y = 0; y < h; ++y) {
            std::vector<std::uint8_t> row(rowBytes, 0);
            std::size_t bit = 0;
            for (std::uint32_t x = 0; x < w; ++x) {
                const std::size_t pixel = std::size_t{pass.y0 + y * pass.dy} * shape.width + pass.x0 + x * pass.dx;
                for (int c = 0; c < channels; ++c) {
                    const std::uint16_t value = samples[pixel * channels + c];
                    if (shape.depth == 16) {
                        row[bit / 8] = static_cast<std::uint8_t>(value >> 8);
                        row[bit / 8 + 1] = static_cast<std::uint8_t>(value);
                    } else {
                        // Packs samples from the high bit down: at depth 2 the second sample has
                        // bit = 2 and is shifted by 8 - 2 - 2 = 4. A value wider than the depth
                        // could spill into its neighbour.
                        row[bit / 8] |= static_cast<std::uint8_t>(value << (8 - shape.depth - bit % 8));
                    }
                    bit += static_cast<std::size_t>(shape.depth);
                }
            }
            const int filter = shape.filter == kMixedFilters ? rowNumber % 5 : shape.filter;
            ++rowNumber;
            out += static_cast<char>(filter);
            for (std::size_t i = 0; i < rowBytes; ++i) {
                const int a = i >= stride ? row[i - stride] : 0;
                const int b = prior[i];
                const int c = i >= stride ? prior[i - stride] : 0;
                const int predictor = filter == 1   ? a
                                      : filter == 2 ? b
                                      : filter == 3 ? (a + b) / 2
                                      : filter == 4 ? PaethPredictor(a, b, c)
                                                    : 0;
                // The difference wraps modulo 256: 5 - 10 is stored as 251.
                out += static_cast<char>(static_cast<std::uint8_t>(row[i] - predictor));
            }
            prior = row;
        }
    }
    return out;
}

// PLTE and tRNS have to stand before IDAT, PLTE first. Both are written whenever their text is not
// empty, whatever the colour type, and all the picture data goes into a single IDAT.
inline std::vector<Chunk> PngChunks(const PngShape& shape, const std::vector<std::uint16_t>& samples) {
    std::vector<Chunk> chunks = {{"IHDR", HeaderBody(shape)}};
    if (!shape.palette.empty()) chunks.push_back({"PLTE", shape.palette});
    if (!shape.transparency.empty()) chunks.push_back({"tRNS", shape.transparency});
    chunks.push_back({"IDAT", cl::DeflateLevel9(FilteredRows(shape, samples))});
    chunks.push_back({"IEND", {}});
    return chunks;
}

inline std::string EncodePng(const PngShape& shape, const std::vector<std::uint16_t>& samples) {
    return Serialize(PngChunks(shape, samples));
}

inline std::vector<std::uint8_t> AsBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

} // namespace png_test
