/*
 * Picks a format reader by the file name's extension and pulls width and height straight out of
 * the raw bytes at the places each format keeps them. The readers share ByteReader, whose number
 * functions do not check bounds, so a reader asks Has, or tests the size, before it reads. JPEG,
 * TIFF and GIF have to be walked to find the size, while PNG and BMP have it at fixed offsets.
 */
#include "gdiplus/headers/ImageHeaderSize.h"

#include <cstdint>
#include <cstdlib>

namespace gdip {

namespace {

// Sizes are kept as the 16-bit numbers the headers are read as.
constexpr int Low16(std::int64_t value) {
    return static_cast<int>(value & 0xFFFF);
}

class ByteReader {
public:
    explicit ByteReader(cl::astring_view bytes) : bytes_(bytes) {}

    std::size_t Size() const { return bytes_.size(); }
    // Written as a subtraction so that a huge offset taken from the file cannot wrap round, as
    // offset + count could.
    bool Has(std::size_t offset, std::size_t count) const {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    std::uint8_t At(std::size_t offset) const { return static_cast<std::uint8_t>(bytes_[offset]); }
    unsigned BigEndian16(std::size_t offset) const { return (unsigned(At(offset)) << 8) | At(offset + 1); }
    unsigned LittleEndian16(std::size_t offset) const { return At(offset) | (unsigned(At(offset + 1)) << 8); }
    std::int32_t LittleEndian32(std::size_t offset) const {
        return static_cast<std::int32_t>(LittleEndian16(offset) | (std::uint32_t(LittleEndian16(offset + 2)) << 16));
    }
    // Bytes shorter than the prefix compare unequal, so short input needs no test of its own.
    bool StartsWith(cl::astring_view prefix) const { return bytes_.substr(0, prefix.size()) == prefix; }

private:
    cl::astring_view bytes_;
};

bool IsStartOfFrame(std::uint8_t marker) {
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2;
}
// These markers stand alone. Reading a length after one would take the next marker's bytes for a
// number and lose the place.
bool HasNoLength(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// The dot is part of the answer, and a dot before the last separator belongs to a folder:
// "C:\a.b\file" gives an empty extension.
cl::ustring UpperExtension(const cl::ustring& fileName) {
    const auto dot = fileName.find_last_of(u'.');
    const auto separator = fileName.find_last_of(u"\\/");
    if (dot == cl::ustring::npos || (separator != cl::ustring::npos && separator > dot)) return {};
    cl::ustring extension = fileName.substr(dot);
    for (char16_t& c : extension)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return extension;
}

} // namespace

TImageHeaderSize JpegHeaderSize(cl::astring_view bytes) {
    const ByteReader in(bytes);
    if (!in.StartsWith("\xFF\xD8")) return {};
    std::size_t pos = 2;
    while (pos < in.Size()) {
        if (in.At(pos++) != 0xFF) continue;
        while (pos < in.Size() && in.At(pos) == 0xFF) ++pos; // fill bytes
        if (pos >= in.Size()) break;
        const std::uint8_t marker = in.At(pos++);
        if (HasNoLength(marker)) continue;
        if (IsStartOfFrame(marker)) {
            if (!in.Has(pos, 7)) break;
            // pos is at the segment length, followed by one precision byte, height, then width.
            // For 00 11 08 01 E0 02 80 the answer is 640 x 480.
            return {Low16(in.BigEndian16(pos + 5)), Low16(in.BigEndian16(pos + 3))};
        }
        if (!in.Has(pos, 2)) break;
        const unsigned length = in.BigEndian16(pos);
        // A length shorter than itself would walk back over the same segment.
        if (length < 2) break;
        // The length counts its own two bytes, so this lands just behind the segment.
        pos += length;
    }
    return {};
}

TImageHeaderSize PngHeaderSize(cl::astring_view bytes) {
    const ByteReader in(bytes);
    // Bytes 16 to 23 hold two big-endian 32-bit numbers, of which the low halves at 18 and 22 are
    // read.
    if (!in.StartsWith("\x89PNG\r\n\x1A\n") || !in.Has(22, 2)) return {};
    return {Low16(in.BigEndian16(18)), Low16(in.BigEndian16(22))};
}

TImageHeaderSize BmpHeaderSize(cl::astring_view bytes) {
    const ByteReader in(bytes);
    if (!in.StartsWith("BM") || !in.Has(2, 24)) return {};
    // A negative height marks rows stored top-down; the size is its magnitude.
    return {Low16(std::llabs(in.LittleEndian32(18))), Low16(std::llabs(in.LittleEndian32(22)))};
}

TImageHeaderSize TiffHeaderSize(cl::astring_view bytes) {
    const ByteReader in(bytes);
    if (!in.StartsWith("II") || !in.Has(4, 4)) return {};
    const auto directory = static_cast<std::uint32_t>(in.LittleEndian32(4));
    if (!in.Has(directory, 2)) return {};
    const unsigned count = in.LittleEndian16(directory);
    TImageHeaderSize size;
    bool haveWidth = false, haveHeight = false;
    for (unsigned i = 0; i < count && !(haveWidth && haveHeight); ++i) {
        // Entries of 12 bytes follow the two-byte count: with the directory at 8, entry 2 starts
        // at 8 + 2 + 24 = 34.
        const std::size_t entry = directory + 2 + std::size_t(i) * 12;
        if (!in.Has(entry, 12)) return {};
        const unsigned tag = in.LittleEndian16(entry);
        const int value = Low16(std::llabs(in.LittleEndian32(entry + 8)));
        if (tag == 256) {
            size.Width = value;
            haveWidth = true;
        } else if (tag == 257) {
            size.Height = value;
            haveHeight = true;
        }
    }
    return size;
}

TImageHeaderSize GifHeaderSize(cl::astring_view bytes) {
    const ByteReader in(bytes);
    if (!in.StartsWith("GIF") || in.Size() < 20) return {};
    const std::uint8_t packed = in.At(10);
    std::size_t pos = 13;
    // The low three bits give the colour table's size: 7 means 256 entries of 3 bytes, so pos
    // becomes 13 + 768 = 781.
    if (packed & 0x80) pos += 3 * (std::size_t(1) << ((packed & 0x07) + 1));
    while (pos < in.Size() && in.At(pos) != 0x2C) ++pos;
    if (!in.Has(pos, 9)) return {};
    return {Low16(in.LittleEndian16(pos + 5)), Low16(in.LittleEndian16(pos + 7))};
}

// The extension decides, not the content: PNG bytes named .jpg fail the JPEG signature and give 0
// x 0.
TImageHeaderSize ImageSizeFromHeader(cl::astring_view bytes, const cl::ustring& fileName) {
    const cl::ustring extension = UpperExtension(fileName);
    if (extension == u".JPG" || extension == u".JPEG") return JpegHeaderSize(bytes);
    if (extension == u".PNG") return PngHeaderSize(bytes);
    if (extension == u".BMP") return BmpHeaderSize(bytes);
    if (extension == u".TIFF") return TiffHeaderSize(bytes);
    if (extension == u".GIF") return GifHeaderSize(bytes);
    return {};
}

} // namespace gdip
