#include "classlib/image/Jpeg.h"

#include "classlib/text/Utf8.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace cl {

namespace {

// libjpeg reports fatal errors through a callback that must not return; it
// jumps back to the decoder's frame (C++ exceptions must not unwind through
// the C library). The frames between setjmp and longjmp hold only plain data.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The whole input is in memory. Running out early inserts an end-of-image
// marker, so libjpeg finishes the image with grey and the decode ends cleanly.
struct SourceManager {
    jpeg_source_mgr base;
    bool truncated;
};

constexpr JOCTET FakeEndOfImage[2] = {0xFF, JPEG_EOI};

void OnFatalError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr, int) {}

void InitSource(j_decompress_ptr) {}

boolean FillInputBuffer(j_decompress_ptr info) {
    auto* source = reinterpret_cast<SourceManager*>(info->src);
    source->truncated = true;
    source->base.next_input_byte = FakeEndOfImage;
    source->base.bytes_in_buffer = sizeof FakeEndOfImage;
    return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
    auto* source = reinterpret_cast<SourceManager*>(info->src);
    if (count <= 0) return;
    const auto skip = static_cast<std::size_t>(count);
    if (skip <= source->base.bytes_in_buffer) {
        source->base.next_input_byte += skip;
        source->base.bytes_in_buffer -= skip;
    } else {
        FillInputBuffer(info);
    }
}

void TermSource(j_decompress_ptr) {}

struct Decoder {
    jpeg_decompress_struct info;
    ErrorManager errors;
    SourceManager source;
};

// Both return false after libjpeg raised an error (the message is in errors).
bool StartDecoding(Decoder& d) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_read_header(&d.info, TRUE);
    d.info.out_color_space =
        (d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK) ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&d.info);
    return true;
}

std::uint32_t RgbPixel(const JSAMPLE* s) {
    return 0xFF000000u | (std::uint32_t{s[0]} << 16) | (std::uint32_t{s[1]} << 8) | s[2];
}

// Files written by prepress tools store CMYK inverted (Adobe marker); the
// colour is then C*K, M*K, Y*K over 255.
std::uint32_t CmykPixel(const JSAMPLE* s, bool inverted) {
    auto channel = [&](int i) -> std::uint32_t {
        const unsigned c = inverted ? s[i] : 255u - s[i];
        const unsigned k = inverted ? s[3] : 255u - s[3];
        return (c * k + 127u) / 255u;
    };
    return 0xFF000000u | (channel(0) << 16) | (channel(1) << 8) | channel(2);
}

bool ReadRows(Decoder& d, JSAMPLE* row, PixelBuffer& pixels) {
    if (setjmp(d.errors.jump)) return false;
    const bool cmyk = d.info.out_color_space == JCS_CMYK;
    const bool inverted = d.info.saw_Adobe_marker != 0;
    const int step = d.info.output_components;
    while (d.info.output_scanline < d.info.output_height) {
        const int y = static_cast<int>(d.info.output_scanline);
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(&d.info, rows, 1) != 1) break;
        std::uint32_t* out = pixels.ScanLine(y);
        for (int x = 0; x < pixels.Width(); ++x)
            out[x] = cmyk ? CmykPixel(row + x * step, inverted) : RgbPixel(row + x * step);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

// Even a flat image needs a few bits per 8 x 8 block, so a size far beyond the
// data is a damaged header asking for memory it cannot fill.
constexpr std::uint64_t MaxPixelsPerByte = 64 * 64;
constexpr std::uint64_t MaxPixels = std::uint64_t{1} << 28;

class DecoderGuard {
public:
    explicit DecoderGuard(Decoder& d) : d_(d) {}
    DecoderGuard(const DecoderGuard&) = delete;
    DecoderGuard& operator=(const DecoderGuard&) = delete;
    ~DecoderGuard() { jpeg_destroy_decompress(&d_.info); }

private:
    Decoder& d_;
};

[[noreturn]] void RaiseInvalid(const Decoder& d) {
    throw EInvalidJpeg(u"Invalid JPEG image: " + Utf8Decode(d.errors.message));
}

} // namespace

Jpeg Jpeg::Decode(std::span<const std::uint8_t> data) {
    if (data.size() < 2 || data[0] != 0xFF || data[1] != 0xD8)
        throw EInvalidJpeg(u"Invalid JPEG image: the data does not start with a JPEG marker");

    Decoder d{};
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = OnFatalError;
    d.errors.base.emit_message = OnMessage;
    jpeg_create_decompress(&d.info);
    DecoderGuard guard(d);

    d.source.base.init_source = InitSource;
    d.source.base.fill_input_buffer = FillInputBuffer;
    d.source.base.skip_input_data = SkipInputData;
    d.source.base.resync_to_restart = jpeg_resync_to_restart;
    d.source.base.term_source = TermSource;
    d.source.base.next_input_byte = data.data();
    d.source.base.bytes_in_buffer = data.size();
    d.info.src = &d.source.base;

    if (!StartDecoding(d)) RaiseInvalid(d);

    const std::uint64_t width = d.info.output_width;
    const std::uint64_t height = d.info.output_height;
    if (width * height > MaxPixels || width * height > data.size() * MaxPixelsPerByte)
        throw EOutOfResources(u"The JPEG image is larger than its data can describe");

    Jpeg image;
    image.pixels_ = PixelBuffer(static_cast<int>(width), static_cast<int>(height), 0xFF808080u);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * static_cast<std::size_t>(d.info.output_components));
    if (!ReadRows(d, row.data(), image.pixels_)) RaiseInvalid(d);
    image.truncated_ = d.source.truncated;
    return image;
}

} // namespace cl
