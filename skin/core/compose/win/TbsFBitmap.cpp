/*
 * Copies a bitmap of whatever depth into a 24-bit DIB section, so callers can read its pixels
 * directly through row pointers. The size is set only once the section exists, so a failure before
 * that leaves a 0 x 0 bitmap, which the region builder tests for.
 */
#include "skin/core/compose/win/TbsFBitmap.h"

#include "classlib/gui/handles/ClientDC.h"

#include <cstdlib>

namespace skincore {

TbsFBitmap::TbsFBitmap(HBITMAP handle) {
    BITMAP info{};
    if (handle == nullptr || ::GetObjectW(handle, sizeof(info), &info) == 0) return;
    if (info.bmWidth <= 0 || info.bmHeight == 0) return;
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = info.bmWidth;
    // A negative height makes the DIB top-down, so row 0 is the top line.
    header.bmiHeader.biHeight = -std::abs(info.bmHeight);
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 24;
    header.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    handle_.Reset(::CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!handle_ || bits == nullptr) return;
    width_ = info.bmWidth;
    height_ = std::abs(info.bmHeight);
    ::GetDIBits(cl::ClientDC::TryGet().Handle(), handle, 0, static_cast<UINT>(height_), bits, &header, DIB_RGB_COLORS);
    bits_ = static_cast<std::uint8_t*>(bits);
    // DIB rows are padded to four bytes, and 3w + w % 4 is always a multiple of four: width 5
    // gives 15 + 1 = 16.
    gap_ = width_ % 4;
    rowInc_ = width_ * 3 + gap_;
    size_ = rowInc_ * height_;
    pixels_.resize(static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y)
        pixels_[static_cast<std::size_t>(y)] = bits_ + static_cast<std::ptrdiff_t>(y) * rowInc_;
    dc_.Reset(::CreateCompatibleDC(nullptr));
    // selection_ is declared after dc_ and handle_, so it is destroyed before both.
    if (dc_) selection_ = cl::ObjectSelection(dc_.Get(), handle_.Get());
}

} // namespace skincore
