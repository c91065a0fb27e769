/*
 * Builds a 32-bit DIB section with a memory DC around it, and undoes the selection before the
 * bitmap is moved out to the caller.
 */
#include "treeview/header/TVTHeaderBitmap.h"

#include <algorithm>

namespace tv {

TVTHeaderBitmap::TVTHeaderBitmap(HDC reference, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = std::max(width, 1);
    // A negative height makes the rows run top to bottom; a height of 0 becomes -1.
    info.bmiHeader.biHeight = -std::max(height, 1);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.Reset(::CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    dc_.Reset(::CreateCompatibleDC(reference));
    selection_ = cl::ObjectSelection(dc_.Get(), bitmap_.Get());
}

cl::UniqueBitmap TVTHeaderBitmap::TakeBitmap() noexcept {
    selection_.Restore();
    return std::move(bitmap_);
}

} // namespace tv
