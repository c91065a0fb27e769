/*
 * Decodes a PNG held in memory into 0xAARRGGBB pixels, with zlib doing the inflating and the
 * checksums. Data passes through three steps in a fixed order: the chunks are walked and checked,
 * the joined image data is inflated to exactly the size the header implies, and each row is then
 * unfiltered in place and converted. The last step indexes the raw bytes without bounds checks and
 * relies on the earlier ones for a valid depth and a full buffer. FilteredSize and DecodePixels
 * must therefore walk the passes in the same way.
 */
#include "classlib/image/Png.h"

#include "classlib/io/Stream.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace cl {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The format's own 31-bit limit. It also keeps the four type bytes plus the body within the uInt
// length that crc32 takes.
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;
// Deflate cannot expand a byte of input into more than about 1,032 bytes, so
// image data that claims more than that is short whatever it holds; refusing
// it early keeps a tiny file from making us allocate a huge picture.
constexpr std::uint64_t kMaxInflateRatio = 1040;
constexpr std::int64_t kMaxStreamBytes = std::int64_t{1} << 30;

// The values are those of the header's colour type byte, so the byte is compared with them
// directly.
enum ColorType : std::uint8_t { kPngGrey = 0, kPngRgb = 2, kPngPalette = 3, kPngGreyAlpha = 4, kPngRgba = 6 };

// Being noreturn, it can end a function that has to return a value, as in InflateImageData.
[[noreturn]] void RaiseBadPng(ustring_view reason) {
    throw EInvalidPng(u"Invalid PNG image: " + ustring(reason));
}

// Big-endian reads over the file's bytes; every read is checked against the end.
class PngCursor {
public:
    explicit PngCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Cannot wrap, because Bytes moves offset_ only after checking the count.
    std::size_t Left() const noexcept { return bytes_.size() - offset_; }
    std::span<const std::uint8_t> Bytes(std::size_t count) {
        // Comparing with what is left avoids a sum of offset and count that could overflow.
        if (count > Left()) RaiseBadPng(u"the file ends early");
        const auto piece = bytes_.subspan(offset_, count);
        offset_ += count;
        return piece;
    }
    std::uint32_t U32() { return BigEndian32(Bytes(4)); }

    // Does no check of its own: the caller must pass at least four bytes.
    static std::uint32_t BigEndian32(std::span<const std::uint8_t> p) {
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 0;
    std::uint8_t colorType = 0;
    bool interlaced = false;

    int Channels() const noexcept {
        switch (colorType) {
        case kPngRgb:
            return 3;
        case kPngGreyAlpha:
            return 2;
        case kPngRgba:
            return 4;
        // Grey and palette pictures both store one sample per pixel.
        default:
            return 1;
        }
    }
    int BitsPerPixel() const noexcept { return Channels() * depth; }
    // The distance the filters look back: one whole pixel, at least one byte.
    std::size_t FilterStride() const noexcept { return static_cast<std::size_t>(std::max(1, BitsPerPixel() / 8)); }
    // Rounds up because each row starts on a byte boundary: 10 pixels at 1 bit give (10 + 7) / 8 =
    // 2 bytes.
    std::size_t RowBytes(std::uint32_t pixels) const noexcept {
        return static_cast<std::size_t>((std::uint64_t{pixels} * static_cast<std::uint64_t>(BitsPerPixel()) + 7) / 8);
    }
};

// The transparency the file describes, already resolved per colour type.
struct Colors {
    std::array<std::uint32_t, 256> palette{};
    // Zero means that no palette has been read, which ReadTransparency and ReadChunks both test.
    std::size_t paletteSize = 0;
    bool hasKey = false;
    std::array<std::uint32_t, 3> key{}; // grey, or red, green, blue, at the image's bit depth
    bool hasTransparency = false;
};

// One pass holds the pixels at columns x0, x0 + dx, ... of rows y0, y0 + dy, ..., stored as a
// small picture of its own.
struct Pass {
    std::uint32_t x0, y0, dx, dy;
};

// In the order the file stores them; together the seven passes cover each pixel once.
constexpr std::array<Pass, 7> kAdam7 = {
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
constexpr Pass kWhole = {0, 0, 1, 1};

// Counts the positions start, start + step, ... that lie below side. For start 4 and step 8, a
// side of 5 gives (5 - 4 + 7) / 8 = 1 and a side of 4 gives 0. The test also keeps the unsigned
// subtraction from wrapping.
std::uint32_t PassSide(std::uint32_t side, std::uint32_t start, std::uint32_t step) {
    return side > start ? (side - start + step - 1) / step : 0;
}

// Sample and Scale depend on this check: they treat a depth other than 8 or 16 as 1, 2 or 4 bits
// packed into bytes.
bool ValidDepth(std::uint8_t colorType, int depth) {
    switch (colorType) {
    case kPngGrey:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case kPngPalette:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case kPngRgb:
    case kPngGreyAlpha:
    case kPngRgba:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

PngHeader ReadPngHeader(std::span<const std::uint8_t> data) {
    if (data.size() != 13) RaiseBadPng(u"the header has the wrong size");
    PngHeader h;
    h.width = PngCursor::BigEndian32(data.subspan(0, 4));
    h.height = PngCursor::BigEndian32(data.subspan(4, 4));
    h.depth = data[8];
    h.colorType = data[9];
    const std::uint8_t compression = data[10];
    const std::uint8_t filter = data[11];
    const std::uint8_t interlace = data[12];
    if (!ValidDepth(h.colorType, h.depth)) RaiseBadPng(u"unknown colour type or bit depth");
    if (compression != 0 || filter != 0 || interlace > 1) RaiseBadPng(u"unknown compression, filter or interlace");
    h.interlaced = interlace == 1;
    // Together with the limits below, this makes the later casts of the sides to int and the pixel
    // arithmetic work on checked values.
    if (h.width == 0 || h.height == 0) RaiseBadPng(u"the picture is empty");
    if (h.width > Png::kMaxSide || h.height > Png::kMaxSide || std::uint64_t{h.width} * h.height > Png::kMaxPixels)
        RaiseBadPng(u"the picture is too large");
    return h;
}

void ReadPalette(std::span<const std::uint8_t> data, const PngHeader& h, Colors& colors) {
    if (data.empty() || data.size() % 3 != 0 || data.size() / 3 > 256) RaiseBadPng(u"the palette is damaged");
    const std::size_t entries = data.size() / 3;
    // A 2-bit palette picture can address 4 entries, so a fifth is refused. For the other colour
    // types only the general limit of 256 applies.
    if (h.colorType == kPngPalette && entries > (std::size_t{1} << h.depth)) RaiseBadPng(u"the palette is too long");
    colors.paletteSize = entries;
    // Entries start opaque; ReadTransparency may replace the alpha byte afterwards.
    for (std::size_t i = 0; i < entries; ++i)
        colors.palette[i] =
            0xFF000000u | (std::uint32_t{data[i * 3]} << 16) | (std::uint32_t{data[i * 3 + 1]} << 8) | data[i * 3 + 2];
}

std::uint32_t Sample16(std::span<const std::uint8_t> data, std::size_t index) {
    return (std::uint32_t{data[index * 2]} << 8) | data[index * 2 + 1];
}

void ReadTransparency(std::span<const std::uint8_t> data, const PngHeader& h, Colors& colors) {
    switch (h.colorType) {
    case kPngPalette:
        // The palette must come first, as its entries are edited in place. The list may be shorter
        // than the palette, and the entries it does not reach stay opaque.
        if (colors.paletteSize == 0 || data.size() > colors.paletteSize) RaiseBadPng(u"the transparency is damaged");
        for (std::size_t i = 0; i < data.size(); ++i)
            colors.palette[i] = (colors.palette[i] & 0x00FFFFFFu) | (std::uint32_t{data[i]} << 24);
        break;
    case kPngGrey:
    case kPngRgb: {
        const std::size_t count = h.colorType == kPngGrey ? 1 : 3;
        if (data.size() != count * 2) RaiseBadPng(u"the transparency is damaged");
        // Keys are two bytes per sample at every depth and are kept unscaled, because PixelReader
        // compares them with raw samples. At 16 bits, 0x1234 and 0x1235 both scale to 0x12, yet
        // only the exact match is transparent.
        for (std::size_t i = 0; i < count; ++i) colors.key[i] = Sample16(data, i);
        colors.hasKey = true;
        break;
    }
    default:
        // Pictures with an alpha channel have no use for it; it is ignored.
        return;
    }
    colors.hasTransparency = true;
}

// The case of the first letter carries the flag: 'I' (0x49) has bit 0x20 clear and is critical,
// 't' (0x74) has it set and is optional.
bool IsCritical(std::span<const std::uint8_t> type) {
    return (type[0] & 0x20) == 0;
}

// The image data of every IDAT chunk, joined, and what the other chunks said.
struct Chunks {
    PngHeader header;
    Colors colors;
    std::vector<std::uint8_t> imageData;
};

// The loop ends only at IEND or by raising: without an IEND, the cursor runs out of bytes and
// reports it. Whatever follows IEND is not looked at.
Chunks ReadChunks(std::span<const std::uint8_t> data) {
    PngCursor in(data);
    const auto signature = in.Bytes(kSignature.size());
    if (!std::equal(signature.begin(), signature.end(), kSignature.begin())) RaiseBadPng(u"no PNG signature");
    Chunks chunks;
    bool haveHeader = false;
    bool haveData = false;
    bool dataEnded = false;
    for (;;) {
        const std::uint32_t length = in.U32();
        if (length > kMaxChunkLength) RaiseBadPng(u"a chunk is too long");
        // Type and body are taken as one piece because the checksum covers both, but not the
        // length.
        const auto typeAndBody = in.Bytes(std::size_t{4} + length);
        const std::uint32_t crc = in.U32();
        if (crc32(0, typeAndBody.data(), static_cast<uInt>(typeAndBody.size())) != crc)
            RaiseBadPng(u"a chunk's checksum is wrong");
        const auto type = typeAndBody.first(4);
        const auto body = typeAndBody.subspan(4);
        const auto is = [&](const char* name) { return std::memcmp(type.data(), name, 4) == 0; };
        // Forces the header to be first, so the branches below can use chunks.header.
        if (!haveHeader && !is("IHDR")) RaiseBadPng(u"the header is missing");
        // Any other chunk closes the run of IDAT chunks, even an optional one that is otherwise
        // skipped; a later IDAT then raises.
        if (haveData && !is("IDAT")) dataEnded = true;
        if (is("IHDR")) {
            if (haveHeader) RaiseBadPng(u"a second header");
            chunks.header = ReadPngHeader(body);
            haveHeader = true;
        } else if (is("PLTE")) {
            if (haveData) RaiseBadPng(u"the palette follows the image data");
            ReadPalette(body, chunks.header, chunks.colors);
        } else if (is("tRNS")) {
            if (haveData) RaiseBadPng(u"the transparency follows the image data");
            ReadTransparency(body, chunks.header, chunks.colors);
        } else if (is("IDAT")) {
            if (dataEnded) RaiseBadPng(u"the image data is split");
            // The chunks are slices of a single zlib stream, cut at arbitrary points, so they are
            // joined before inflating.
            chunks.imageData.insert(chunks.imageData.end(), body.begin(), body.end());
            haveData = true;
        } else if (is("IEND")) {
            break;
        } else if (IsCritical(type)) {
            RaiseBadPng(u"an unknown critical chunk");
        }
    }
    if (!haveData) RaiseBadPng(u"no image data");
    if (chunks.header.colorType == kPngPalette && chunks.colors.paletteSize == 0)
        RaiseBadPng(u"the palette is missing");
    return chunks;
}

// Counts one filter byte plus the packed samples for each row of each pass. A 5 x 5 grey picture
// at 8 bits needs 5 * 6 = 30 bytes when whole, but 25 + 11 = 36 when interlaced, as its passes
// have 11 rows in all.
std::uint64_t FilteredSize(const PngHeader& h) {
    std::uint64_t total = 0;
    const auto addPass = [&](const Pass& pass) {
        const std::uint32_t w = PassSide(h.width, pass.x0, pass.dx);
        const std::uint32_t rows = PassSide(h.height, pass.y0, pass.dy);
        // A pass without columns has no rows in the file, not even their filter bytes.
        if (w != 0) total += std::uint64_t{rows} * (1 + h.RowBytes(w));
    };
    if (h.interlaced) {
        for (const Pass& pass : kAdam7) addPass(pass);
    } else {
        addPass(kWhole);
    }
    return total;
}

// Frees zlib's memory on every way out of InflateImageData, including the raises. Copying is
// barred because two objects would end the same zlib state.
class InflateState {
public:
    InflateState() {
        if (inflateInit(&z) != Z_OK) RaiseBadPng(u"cannot start decompressing");
    }
    ~InflateState() { inflateEnd(&z); }
    InflateState(const InflateState&) = delete;
    InflateState& operator=(const InflateState&) = delete;
    z_stream z{};
};

// Exactly the bytes the picture needs: a stream that ends before filling
// them, or that still has more to give, is damaged.
std::vector<std::uint8_t> InflateImageData(std::vector<std::uint8_t>& compressed, std::uint64_t size) {
    // Tested before the output is allocated: 100 compressed bytes can ask for at most 104,000.
    if (size > compressed.size() * kMaxInflateRatio) RaiseBadPng(u"the image data is short");
    // zlib counts both buffers in uInt, so a larger size would be cut short by the casts below.
    if (compressed.size() > std::numeric_limits<uInt>::max() || size > std::numeric_limits<uInt>::max())
        RaiseBadPng(u"the picture is too large");
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(size));
    InflateState state;
    state.z.next_in = compressed.data();
    state.z.avail_in = static_cast<uInt>(compressed.size());
    state.z.next_out = raw.data();
    state.z.avail_out = static_cast<uInt>(raw.size());
    // One call is enough, since the whole input and room for the whole output are there from the
    // start.
    const int result = inflate(&state.z, Z_FINISH);
    if (result == Z_STREAM_END && state.z.avail_out == 0) return raw;
    // Z_BUF_ERROR means that zlib could not go on; which buffer ran out tells a short stream from
    // a long one. Space left with no input is short, a full output without the stream's end is too
    // long.
    if (result == Z_STREAM_END || (result == Z_BUF_ERROR && state.z.avail_in == 0 && state.z.avail_out > 0))
        RaiseBadPng(u"the image data is short");
    if (result == Z_BUF_ERROR && state.z.avail_out == 0) RaiseBadPng(u"the image data is too long");
    RaiseBadPng(u"the image data is damaged");
}

// Returns whichever neighbour is nearest to a + b - c. With a = 10, b = 20, c = 12 the estimate is
// 18, the distances are 8, 2 and 6, and b wins. Ties go to a, then b; the encoder used the same
// order, so changing it would corrupt pixels.
std::uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Undoes one row's filter in place; prior is the previous row of the same
// pass, already unfiltered (all zero for the first row).
void Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t size, std::size_t stride) {
    if (filter > 4) RaiseBadPng(u"unknown row filter");
    // Must run left to right: the byte one stride back has to be restored already when it serves
    // as a predictor.
    for (std::size_t i = 0; i < size; ++i) {
        // a is the byte to the left, b the one above and c the one above left; those before the
        // row's start count as zero.
        const int a = i >= stride ? row[i - stride] : 0;
        const int b = prior[i];
        const int c = i >= stride ? prior[i - stride] : 0;
        int predictor = 0;
        switch (filter) {
        case 0:
            break;
        case 1:
            predictor = a;
            break;
        case 2:
            predictor = b;
            break;
        case 3:
            // The sum is an int and keeps its ninth bit: 200 and 100 average to 150.
            predictor = (a + b) / 2;
            break;
        default:
            predictor = Paeth(a, b, c);
            break;
        }
        // The cast wraps modulo 256, as the filters require: 250 + 10 gives 4.
        row[i] = static_cast<std::uint8_t>(row[i] + predictor);
    }
}

// Turns unfiltered rows into 0xAARRGGBB pixels.
class PixelReader {
public:
    // Keeps references only, so the header and the colours must outlive the reader.
    PixelReader(const PngHeader& h, const Colors& colors) : h_(h), colors_(colors) {}

    std::uint32_t Pixel(const std::uint8_t* row, std::uint32_t x) const {
        switch (h_.colorType) {
        case kPngGrey: {
            const std::uint32_t value = Sample(row, x);
            const std::uint32_t grey = Scale(value);
            // Compares the raw sample, before scaling, with a key stored at the same depth.
            const std::uint32_t alpha = colors_.hasKey && value == colors_.key[0] ? 0 : 0xFF;
            return Argb(alpha, grey, grey, grey);
        }
        case kPngPalette: {
            // The index is used as it is; Scale would spread it and pick the wrong entry.
            const std::uint32_t index = Sample(row, x);
            // An index past the palette shows as opaque black rather than failing the picture.
            return index < colors_.paletteSize ? colors_.palette[index] : 0xFF000000u;
        }
        case kPngRgb: {
            const std::uint32_t r = Sample(row, x * 3), g = Sample(row, x * 3 + 1), b = Sample(row, x * 3 + 2);
            const bool key = colors_.hasKey && r == colors_.key[0] && g == colors_.key[1] && b == colors_.key[2];
            return Argb(key ? 0 : 0xFF, Scale(r), Scale(g), Scale(b));
        }
        case kPngGreyAlpha: {
            const std::uint32_t grey = Scale(Sample(row, x * 2));
            return Argb(Scale(Sample(row, x * 2 + 1)), grey, grey, grey);
        }
        // Only RGBA is left here, since ReadPngHeader refuses unknown colour types. Alpha is
        // stored last but goes first into the pixel.
        default:
            return Argb(Scale(Sample(row, x * 4 + 3)), Scale(Sample(row, x * 4)), Scale(Sample(row, x * 4 + 1)),
                        Scale(Sample(row, x * 4 + 2)));
        }
    }

private:
    static std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
        return (a << 24) | (r << 16) | (g << 8) | b;
    }
    // Sample number index of the row, at the image's bit depth.
    std::uint32_t Sample(const std::uint8_t* row, std::uint32_t index) const {
        switch (h_.depth) {
        case 8:
            return row[index];
        case 16:
            return (std::uint32_t{row[std::size_t{index} * 2]} << 8) | row[std::size_t{index} * 2 + 1];
        default: {
            const std::size_t bit = std::size_t{index} * static_cast<std::size_t>(h_.depth);
            // The leftmost sample sits in the highest bits. At depth 2, sample 1 starts at bit 2,
            // so the shift is 8 - 2 - 2 = 4 and the byte 0x1B yields 1. Depths of 1, 2 and 4
            // divide 8, so no sample straddles two bytes.
            const int shift = 8 - h_.depth - static_cast<int>(bit % 8);
            return (row[bit / 8] >> shift) & ((1u << h_.depth) - 1);
        }
        }
    }
    // A sample as 8 bits: 16-bit samples keep their high byte, small grey
    // levels are spread over 0 to 255.
    std::uint32_t Scale(std::uint32_t value) const {
        if (h_.depth == 16) return value >> 8;
        if (h_.depth == 8) return value;
        // At depth 2 the four levels become 0, 85, 170 and 255.
        return value * 255 / ((1u << h_.depth) - 1);
    }

    const PngHeader& h_;
    const Colors& colors_;
};

// Overwrites raw with the unfiltered rows, so the buffer can be decoded only once.
PixelBuffer DecodePixels(const PngHeader& h, const Colors& colors, std::vector<std::uint8_t>& raw) {
    PixelBuffer pixels(static_cast<int>(h.width), static_cast<int>(h.height));
    const PixelReader reader(h, colors);
    const std::size_t stride = h.FilterStride();
    // Runs on across the passes. It stays inside raw because FilteredSize added up the same rows
    // and widths.
    std::size_t offset = 0;
    const auto decodePass = [&](const Pass& pass) {
        const std::uint32_t w = PassSide(h.width, pass.x0, pass.dx);
        const std::uint32_t rows = PassSide(h.height, pass.y0, pass.dy);
        if (w == 0 || rows == 0) return;
        const std::size_t rowBytes = h.RowBytes(w);
        // Each pass starts again from a zero row, as the last row of the pass before belongs to
        // another small picture, often of another width.
        const std::vector<std::uint8_t> zeros(rowBytes, 0);
        const std::uint8_t* prior = zeros.data();
        for (std::uint32_t y = 0; y < rows; ++y) {
            const std::uint8_t filter = raw[offset];
            std::uint8_t* row = raw.data() + offset + 1;
            Unfilter(filter, row, prior, rowBytes, stride);
            // Spreads the pass over the full picture: in the fourth pass (2, 0, 4, 4), pixel 1 of
            // row 1 lands at column 6, row 4.
            std::uint32_t* target = pixels.ScanLine(static_cast<int>(pass.y0 + y * pass.dy));
            for (std::uint32_t x = 0; x < w; ++x) target[pass.x0 + x * pass.dx] = reader.Pixel(row, x);
            // Points into raw, where the restored row stays, so no copy is needed.
            prior = row;
            offset += 1 + rowBytes;
        }
    };
    if (h.interlaced) {
        for (const Pass& pass : kAdam7) decodePass(pass);
    } else {
        decodePass(kWhole);
    }
    return pixels;
}

} // namespace

Png Png::Decode(std::span<const std::uint8_t> data) {
    Chunks chunks = ReadChunks(data);
    std::vector<std::uint8_t> raw = InflateImageData(chunks.imageData, FilteredSize(chunks.header));
    Png image;
    image.pixels_ = DecodePixels(chunks.header, chunks.colors, raw);
    const std::uint8_t type = chunks.header.colorType;
    // Says that the file describes transparency, not that some pixel is see-through: a tRNS chunk
    // that lists only 255 still sets it.
    image.hasAlpha_ = type == kPngGreyAlpha || type == kPngRgba || chunks.colors.hasTransparency;
    return image;
}

// Takes everything from the current position to the stream's end, so data stored behind the
// picture is read as well.
Png Png::LoadFromStream(Stream& source) {
    const std::int64_t left = source.Size() - source.Position();
    // Checked before the cast, which would turn a negative remainder, from a position past the
    // end, into a huge allocation.
    if (left < 0 || left > kMaxStreamBytes) RaiseBadPng(u"the picture is too large");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(left));
    source.ReadBuffer(bytes.data(), bytes.size());
    return Decode(bytes);
}

} // namespace cl
