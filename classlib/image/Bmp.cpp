/*
 * Converts between BMP files and a 32-bit pixel buffer with alpha in the top byte and blue in the
 * lowest. Loading copies the whole file into memory and walks it with a bounds-checked cursor:
 * headers and palette first, then the size check, then the row decoder or the run-length decoder,
 * depending on the compression. DecodeRow itself reads its row unchecked, so it relies on the
 * caller having taken a full stride from the cursor. Saving builds each row from the buffer and
 * writes the bottom one first.
 */
#include "classlib/image/Bmp.h"

#include "classlib/io/Stream.h"

#include <array>
#include <vector>

namespace cl {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
// With sides of at most 32768, the stride and pixel-count products stay far inside 64 bits and the
// later casts to int lose nothing.
constexpr std::int64_t kMaxSide = 1 << 15;
// 16777216 pixels, for example 4096 by 4096.
constexpr std::uint64_t kMaxRunLengthPixels = 1 << 24;

[[noreturn]] void RaiseInvalid() {
    throw EInvalidBitmap(u"Bitmap image is not valid");
}

// Reads little-endian values from the file's bytes; every read is checked
// against the end.
class Cursor {
public:
    explicit Cursor(const astring& bytes) : bytes_(bytes) {}

    // An offset equal to the size is allowed and leaves nothing to read. Keeping offset_ within
    // the size is what stops Left from wrapping around.
    void Seek(std::uint64_t offset) {
        if (offset > bytes_.size()) RaiseInvalid();
        offset_ = static_cast<std::size_t>(offset);
    }
    std::size_t Offset() const { return offset_; }
    std::size_t Left() const { return bytes_.size() - offset_; }
    std::uint32_t U8() { return Take(1); }
    std::uint32_t U16() { return Take(2); }
    std::uint32_t U32() { return Take(4); }
    std::int32_t I32() { return static_cast<std::int32_t>(Take(4)); }
    // The pointer refers into the string given to the constructor, which must outlive both it and
    // the cursor. Comparing count with Left, instead of adding it to the offset, cannot overflow.
    const std::uint8_t* Bytes(std::size_t count) {
        if (count > Left()) RaiseInvalid();
        const auto* p = reinterpret_cast<const std::uint8_t*>(bytes_.data()) + offset_;
        offset_ += count;
        return p;
    }

private:
    std::uint32_t Take(std::size_t size) {
        const std::uint8_t* p = Bytes(size);
        std::uint32_t value = 0;
        // Runs from the last byte down, so the first ends up lowest: the bytes 0x36 0x04 give
        // 0x0436.
        for (std::size_t i = size; i-- > 0;) value = (value << 8) | p[i];
        return value;
    }

    const astring& bytes_;
    std::size_t offset_ = 0;
};

// One channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // shift counts the zeros below the mask's lowest set bit, and bits the ones from there up:
    // 0x03E0 gives 5 and 5. A zero mask has to return early, since the first loop would find no
    // bit to stop at.
    explicit Channel(std::uint32_t m = 0) : mask(m) {
        if (mask == 0) return;
        while (!((mask >> shift) & 1)) ++shift;
        while (shift + bits < 32 && ((mask >> (shift + bits)) & 1)) ++bits;
    }
    std::uint32_t Extract(std::uint32_t pixel, std::uint32_t missing) const {
        if (bits == 0) return missing;
        const std::uint32_t value = (pixel & mask) >> shift;
        // Wide channels keep their top 8 bits: a 10-bit value loses its lowest two.
        if (bits >= 8) return value >> (bits - 8);
        const std::uint32_t max = (1u << bits) - 1;
        // Scales with rounding, so the largest value becomes 255. With 5 bits max is 31, and 16
        // becomes (4080 + 15) / 31 = 132.
        return (value * 255 + max / 2) / max;
    }
};

struct Header {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t compression = kRgb;
    std::array<Channel, 4> channels; // red, green, blue, alpha
    std::vector<std::uint32_t> palette;
};

std::uint32_t Argb(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

Header ReadHeader(Cursor& in) {
    Header h;
    const std::uint32_t size = in.U32();
    const bool core = size == 12;
    if (!core && size != 40 && size != 52 && size != 56 && size != 108 && size != 124) RaiseInvalid();
    // The 12-byte header has unsigned 16-bit sides, so it cannot be top-down, and it ends after
    // the bit depth, which leaves compression at kRgb.
    if (core) {
        h.width = in.U16();
        h.height = in.U16();
    } else {
        h.width = in.I32();
        h.height = in.I32();
    }
    const std::uint32_t planes = in.U16();
    h.bitsPerPixel = static_cast<int>(in.U16());
    std::uint32_t colorsUsed = 0;
    if (!core) {
        h.compression = in.U32();
        in.U32(); // image size: recomputed from the dimensions
        in.U32(); // horizontal resolution
        in.U32(); // vertical resolution
        colorsUsed = in.U32();
        in.U32(); // important colours
    }
    // A negative height marks rows stored from the top: -2 becomes height 2 with topDown set. The
    // 64-bit field lets even the lowest 32-bit value be negated without overflow.
    if (h.height < 0) {
        h.topDown = true;
        h.height = -h.height;
    }
    if (planes != 1 || h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide) RaiseInvalid();
    const int bpp = h.bitsPerPixel;
    const bool validDepth = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    // Run-length data must match its own depth and be bottom-up, because DecodeRunLength does not
    // look at topDown.
    const bool validCompression = h.compression == kRgb || (h.compression == kRle8 && bpp == 8 && !h.topDown) ||
                                  (h.compression == kRle4 && bpp == 4 && !h.topDown) ||
                                  (h.compression == kBitFields && (bpp == 16 || bpp == 32));
    if (!validDepth || !validCompression) RaiseInvalid();

    if (h.compression == kBitFields) {
        // The masks follow a 40-byte header and are part of the larger ones.
        const std::uint32_t r = in.U32(), g = in.U32(), b = in.U32();
        // Headers of 40 and 52 bytes carry no alpha mask; the zero mask makes Extract return its
        // missing value, here 0.
        const std::uint32_t a = size >= 56 ? in.U32() : 0;
        h.channels = {Channel(r), Channel(g), Channel(b), Channel(a)};
    } else if (bpp == 16) {
        h.channels = {Channel(0x7C00), Channel(0x03E0), Channel(0x001F), Channel(0)};
    }
    // Moves to the colour table however much of the header was read: 14 + 40 = 54, or 66 when
    // three masks follow a 40-byte header.
    in.Seek(kFileHeaderSize + std::uint64_t{size} + (h.compression == kBitFields && size == 40 ? 12 : 0));

    if (bpp <= 8) {
        const std::uint32_t maxColors = 1u << bpp;
        // A count of 0 or one too large for the depth means a full table: at 4 bits, 16 entries.
        const std::uint32_t count = colorsUsed == 0 || colorsUsed > maxColors ? maxColors : colorsUsed;
        const std::size_t entry = core ? 3 : 4;
        const std::uint8_t* table = in.Bytes(count * entry);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* c = table + i * entry;
            h.palette.push_back(Argb(c[2], c[1], c[0], 0));
        }
    }
    return h;
}

std::uint32_t PaletteColor(const Header& h, std::uint32_t index) {
    // A palette may be shorter than the depth allows, so an index past its end gives 0 instead of
    // reading outside it.
    return index < h.palette.size() ? h.palette[index] : 0;
}

void DecodeRow(const Header& h, const std::uint8_t* row, std::uint32_t* out) {
    for (std::int64_t x = 0; x < h.width; ++x) {
        std::uint32_t color = 0;
        switch (h.bitsPerPixel) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 takes byte 1 shifted right by 7 - 2 =
            // 5.
            color = PaletteColor(h, (row[x / 8] >> (7 - x % 8)) & 1);
            break;
        case 4:
            color = PaletteColor(h, (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
            break;
        case 8:
            color = PaletteColor(h, row[x]);
            break;
        case 24:
            color = Argb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3], 0);
            break;
        case 16:
        case 32: {
            const std::uint8_t* p = row + x * (h.bitsPerPixel / 8);
            const std::uint32_t v =
                h.bitsPerPixel == 16 ? (p[0] | p[1] << 8) : (p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24);
            if (h.compression == kRgb && h.bitsPerPixel == 32) {
                // A plain 32-bit pixel already has the buffer's layout, so its top byte is kept as
                // alpha.
                color = v;
            } else {
                color = Argb(h.channels[0].Extract(v, 0), h.channels[1].Extract(v, 0), h.channels[2].Extract(v, 0),
                             h.channels[3].Extract(v, 0));
            }
            break;
        }
        default:
            RaiseInvalid();
        }
        out[x] = color;
    }
}

std::size_t Stride(const Header& h) {
    // Rounds a row up to whole 4-byte units: width 5 at 24 bits is 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes.
    return static_cast<std::size_t>((h.width * h.bitsPerPixel + 31) / 32 * 4);
}

// Checked before the pixels are allocated: uncompressed rows must all be in the
// file; run-length data can describe large areas in few bytes, so it is capped.
void CheckPixelData(const Header& h, const Cursor& in) {
    const auto pixels = static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.height);
    if (h.compression == kRle8 || h.compression == kRle4) {
        if (pixels > kMaxRunLengthPixels) RaiseInvalid();
    } else if (static_cast<std::uint64_t>(Stride(h)) * static_cast<std::uint64_t>(h.height) > in.Left()) {
        RaiseInvalid();
    }
}

void DecodeUncompressed(const Header& h, Cursor& in, PixelBuffer& pixels) {
    const std::size_t stride = Stride(h);
    for (std::int64_t row = 0; row < h.height; ++row) {
        const std::uint8_t* bytes = in.Bytes(stride);
        const auto y = static_cast<int>(h.topDown ? row : h.height - 1 - row);
        DecodeRow(h, bytes, pixels.ScanLine(y));
    }
}

// Run-length data (bottom-up); pixels the runs skip stay palette colour 0.
void DecodeRunLength(const Header& h, Cursor& in, PixelBuffer& pixels) {
    pixels.Fill(PaletteColor(h, 0));
    const bool four = h.compression == kRle4;
    std::int64_t x = 0;
    std::int64_t row = 0;
    // Pixels beyond the right edge or the last row are dropped, while x still advances, so a run
    // too long for its line does not spill into the next.
    auto put = [&](std::uint32_t index) {
        if (x < h.width && row < h.height)
            pixels.SetPixel(static_cast<int>(x), static_cast<int>(h.height - 1 - row), PaletteColor(h, index));
        ++x;
    };
    // Stops at the end marker or once row reaches the height. Each pass takes at least two bytes,
    // so data that breaks off ends in the cursor's exception.
    while (row < h.height) {
        const std::uint32_t count = in.U8();
        const std::uint32_t value = in.U8();
        if (count > 0) {
            // In 4-bit data the two halves of the byte alternate, high first: count 5 with value
            // 0x12 gives 1, 2, 1, 2, 1.
            for (std::uint32_t i = 0; i < count; ++i) put(four ? (i % 2 ? value & 0xF : value >> 4) : value);
        } else if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            // Moves the position without drawing, so the pixels passed over keep the fill colour.
            x += in.U8();
            row += in.U8();
        } else {
            // A literal run of value pixels, padded to an even byte count: 5 pixels at 4 bits need
            // 3 bytes and consume 4.
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            const std::uint8_t* run = in.Bytes(bytes + bytes % 2);
            for (std::uint32_t i = 0; i < value; ++i) put(four ? (i % 2 ? run[i / 2] & 0xF : run[i / 2] >> 4) : run[i]);
        }
    }
}

} // namespace

Bmp::Bmp(PixelBuffer pixels, int bitsPerPixel) : pixels_(std::move(pixels)), bitsPerPixel_(bitsPerPixel) {}

Bmp Bmp::LoadFromStream(Stream& source) {
    source.RequireRemaining(kFileHeaderSize);
    const std::uint16_t magic = source.ReadUInt16();
    const std::uint32_t fileSize = source.ReadUInt32();
    // The smallest size accepted is 14 + 12 = 26 bytes, which also keeps fileSize - 6 from
    // wrapping.
    if (magic != 0x4D42 || fileSize < kFileHeaderSize + 12) RaiseInvalid();
    source.RequireRemaining(fileSize - 6);
    astring bytes(fileSize, '\0');
    // Puts back the six bytes already read, so offsets counted from the start of the file index
    // the buffer directly.
    bytes[0] = 'B';
    bytes[1] = 'M';
    for (int i = 0; i < 4; ++i) bytes[2 + i] = static_cast<char>((fileSize >> (8 * i)) & 0xFF);
    source.ReadBuffer(bytes.data() + 6, fileSize - 6);

    Cursor in(bytes);
    // The pixel offset sits at byte 10; reading it leaves the cursor at 14, where ReadHeader
    // expects the info header.
    in.Seek(10);
    const std::uint32_t pixelOffset = in.U32();
    Header header = ReadHeader(in);
    const std::size_t afterPalette = in.Offset();
    // Some writers leave the offset 0; the pixels then follow the colour table.
    in.Seek(pixelOffset == 0 ? afterPalette : pixelOffset);
    CheckPixelData(header, in);

    Bmp bmp(PixelBuffer(static_cast<int>(header.width), static_cast<int>(header.height)), header.bitsPerPixel);
    if (header.compression == kRle8 || header.compression == kRle4)
        DecodeRunLength(header, in, bmp.pixels_);
    else
        DecodeUncompressed(header, in, bmp.pixels_);
    return bmp;
}

void Bmp::SaveToStream(Stream& target) const {
    // Depths other than 32 are written as 24 bits, so an image loaded with 8 bits grows and loses
    // its palette.
    const int bpp = bitsPerPixel_ == 32 ? 32 : 24;
    const auto width = static_cast<std::uint32_t>(pixels_.Width());
    const auto height = static_cast<std::uint32_t>(pixels_.Height());
    // Computed in 64 bits so that the limit check sees the true size before it is cut to the
    // 32-bit header fields.
    const std::uint64_t stride = (std::uint64_t{width} * bpp + 31) / 32 * 4;
    const std::uint64_t imageSize = stride * height;
    const std::uint64_t fileSize = kFileHeaderSize + kInfoHeaderSize + imageSize;
    if (fileSize > 0xFFFFFFFFu) throw EInvalidBitmap(u"Bitmap image is too large");

    target.WriteUInt16(0x4D42);
    target.WriteUInt32(static_cast<std::uint32_t>(fileSize));
    target.WriteUInt32(0);
    target.WriteUInt32(kFileHeaderSize + kInfoHeaderSize);
    target.WriteUInt32(kInfoHeaderSize);
    target.WriteInt32(static_cast<std::int32_t>(width));
    target.WriteInt32(static_cast<std::int32_t>(height));
    target.WriteUInt16(1);
    target.WriteUInt16(static_cast<std::uint16_t>(bpp));
    target.WriteUInt32(kRgb);
    target.WriteUInt32(static_cast<std::uint32_t>(imageSize));
    target.WriteInt32(0);
    target.WriteInt32(0);
    target.WriteUInt32(0);
    target.WriteUInt32(0);

    // One buffer serves each row in turn. Pixel writes stay below the padding, which therefore
    // remains zero.
    astring row(static_cast<std::size_t>(stride), '\0');
    for (std::uint32_t i = 0; i < height; ++i) {
        const std::uint32_t* line = pixels_.ScanLine(static_cast<int>(height - 1 - i));
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint32_t c = line[x];
            char* p = row.data() + static_cast<std::size_t>(x) * (bpp / 8);
            p[0] = static_cast<char>(c & 0xFF);
            p[1] = static_cast<char>((c >> 8) & 0xFF);
            p[2] = static_cast<char>((c >> 16) & 0xFF);
            if (bpp == 32) p[3] = static_cast<char>(c >> 24);
        }
        target.WriteBytes(row);
    }
}

} // namespace cl
