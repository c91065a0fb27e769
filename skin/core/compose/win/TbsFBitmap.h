// A 24-bit top-down copy of a platform bitmap's pixels (a DIB section with a
// memory DC of its own) that the region builder reads row by row. It owns the
// DIB section, the DC and the row pointers.
#pragma once

#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace skincore {

class TbsFBitmap {
public:
    // A copy of the bitmap's pixels; an invalid handle gives an empty bitmap.
    explicit TbsFBitmap(HBITMAP handle);
    TbsFBitmap(const TbsFBitmap&) = delete;
    TbsFBitmap& operator=(const TbsFBitmap&) = delete;

    std::uint8_t* Bits() const noexcept { return bits_; }
    // Row y, three bytes a pixel in the order blue, green, red.
    std::uint8_t* Pixels(int y) const noexcept { return pixels_[static_cast<std::size_t>(y)]; }
    int Gap() const noexcept { return gap_; }
    int RowInc() const noexcept { return rowInc_; }
    int Size() const noexcept { return size_; }
    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    HBITMAP Handle() const noexcept { return handle_.Get(); }
    HDC DC() const noexcept { return dc_.Get(); }

private:
    std::uint8_t* bits_ = nullptr;
    std::vector<std::uint8_t*> pixels_;
    int gap_ = 0;
    int rowInc_ = 0;
    int size_ = 0;
    int width_ = 0;
    int height_ = 0;
    cl::UniqueBitmap handle_;
    cl::UniqueMemoryDC dc_;
    cl::ObjectSelection selection_;
};

} // namespace skincore
