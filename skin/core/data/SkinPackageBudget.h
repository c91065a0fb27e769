// What one stored skin package may take in memory. A small package can inflate
// to much more than it is, and a run-length picture can declare far more pixels
// than its bytes hold: so every picture is held to what its file's bytes can
// hold, all of them together to a total, the INI text (in a package or a
// folder's file) to what a skin can need, and the inflated package to a size. A package past any of these fails to
// load like a damaged one (EReadError).
#pragma once

#include "classlib/io/MemoryStream.h"

#include <cstdint>

namespace skincore {

class SkinPackageBudget {
public:
    // A run of one run-length byte pair covers at most 255 pixels.
    static constexpr std::int64_t kPixelsPerFileByte = 128;
    // All pictures of one package: a 4096 x 4096 picture, 64 MB of pixels.
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;
    // The inflated package: the pictures at 32 bits with room for their INI.
    static constexpr std::int64_t kMaxInflatedBytes = kMaxPixels * 4 + (std::int64_t{16} << 20);
    // The INI text, which is the rest of the package: 2 MB, some sixty times
    // the program's own skins', room for hundreds of fully described elements.
    // Past it, parsing and building elements cost seconds and gigabytes.
    static constexpr std::int64_t kMaxIniBytes = std::int64_t{2} << 20;

    // Takes the pixels the BMP file at the stream's position declares, or raises
    // when that is more than its bytes can hold or than the package has left.
    // The position stays where it was; a header too short to tell is left to the
    // picture's own reader.
    void TakePicture(cl::Stream& package);
    // Raises when the rest of the package, its INI text, is longer than a skin can need.
    static void TakeIni(const cl::Stream& package);
    // The same for a skin's INI file, before its text is read; a missing
    // file passes (it reads as no skin).
    static void TakeIniFile(const cl::ustring& fileName);

private:
    std::int64_t pixels_ = 0;
};

// The stream a package inflates into: refuses to grow past the inflated bound.
class BoundedPackageStream : public cl::MemoryStream {
public:
    std::size_t Write(const void* buffer, std::size_t count) override;
    void SetSize(std::int64_t size) override;
};

} // namespace skincore
