/*
 * Enforces the memory limits of a skin package before the costly work is done. Picture headers are
 * peeked at and their pixels added to a running total, the INI text is measured by length, and the
 * inflating stream checks each write. Every refusal raises EReadError. One budget object must
 * serve all the pictures of a package, since the total lives in it.
 */
#include "skin/core/data/SkinPackageBudget.h"

#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace skincore {

namespace {

constexpr std::size_t kFileHeader = 14;
// 14 + 4 + 8 = 26 bytes.
constexpr std::size_t kHeaders = kFileHeader + 4 + 8; // up to the height of a 40-byte info header

std::uint32_t U32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Widened before the absolute value, because the magnitude of the smallest 32-bit value does not
// fit in 32 bits. BMP heights are negative for top-down pictures.
std::int64_t Magnitude(std::int32_t value) {
    return std::llabs(static_cast<std::int64_t>(value));
}

[[noreturn]] void Refuse(const char16_t* why) {
    throw cl::EReadError(why);
}

} // namespace

void SkinPackageBudget::TakePicture(cl::Stream& package) {
    std::array<std::uint8_t, kHeaders> header{};
    const std::int64_t start = package.Position();
    const std::size_t got = package.Read(header.data(), header.size());
    package.SetPosition(start);
    // 22 bytes reach the end of the 16-bit sizes, the shorter of the two header forms.
    if (got < kFileHeader + 4 + 4) return;
    const std::uint32_t infoSize = U32(&header[kFileHeader]);
    std::int64_t width = 0, height = 0;
    // The 12-byte core header stores width and height as 16-bit values; longer headers use 32-bit
    // ones.
    if (infoSize == 12) {
        width = header[18] | header[19] << 8;
        height = header[20] | header[21] << 8;
    } else if (got == kHeaders) {
        width = Magnitude(static_cast<std::int32_t>(U32(&header[18])));
        height = Magnitude(static_cast<std::int32_t>(U32(&header[22])));
    } else {
        return;
    }
    // The size declared in the header is not enough on its own, so it is capped by what the stream
    // still holds.
    const std::int64_t fileBytes = std::min<std::int64_t>(U32(&header[2]), package.Size() - start);
    // Either factor alone may pass the bounds while their product does not fit.
    if (width > kMaxPixels || height > kMaxPixels) Refuse(u"A skin picture is larger than the skin package allows");
    const std::int64_t pixels = width * height;
    // A 100 x 100 picture has 10000 pixels and so needs at least 79 file bytes, as 78 x 128 is
    // only 9984.
    if (pixels > std::max<std::int64_t>(fileBytes, 0) * kPixelsPerFileByte)
        Refuse(u"A skin picture declares more pixels than its bytes hold");
    // Compared with what is left, and added only after passing, so pixels_ never exceeds
    // kMaxPixels and the subtraction never goes negative.
    if (pixels > kMaxPixels - pixels_) Refuse(u"The skin package's pictures are larger than a skin package allows");
    pixels_ += pixels;
}

void SkinPackageBudget::TakeIni(const cl::Stream& package) {
    if (package.Remaining() > kMaxIniBytes) Refuse(u"The skin package's INI text is longer than a skin package allows");
}

void SkinPackageBudget::TakeIniFile(const cl::ustring& fileName) {
    if (fileName.empty() || !cl::FileExists(fileName)) return;
    const cl::FileStream file(fileName, cl::fmOpenRead | cl::fmShareDenyWrite);
    if (file.Size() > kMaxIniBytes) Refuse(u"The skin's INI file is longer than a skin allows");
}

std::size_t BoundedPackageStream::Write(const void* buffer, std::size_t count) {
    if (Position() + static_cast<std::int64_t>(count) > SkinPackageBudget::kMaxInflatedBytes)
        Refuse(u"The skin package inflates to more than a skin package allows");
    return cl::MemoryStream::Write(buffer, count);
}

void BoundedPackageStream::SetSize(std::int64_t size) {
    // Clamped rather than refused, because a caller may reserve room by a rough guess; Write does
    // the refusing when real data passes the bound.
    cl::MemoryStream::SetSize(std::min(size, SkinPackageBudget::kMaxInflatedBytes));
}

} // namespace skincore
