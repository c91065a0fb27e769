#include "skin/core/bitmaps/BitmapSurface.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/handles/UniqueHandle.h"

#include <windows.h>

#include <cstdint>

namespace skincore {

std::unique_ptr<BitmapSurface> BitmapSurface::Create(int width, int height) {
    // The platform's own limit for a DIB section is 2 GB of pixel memory; a
    // larger request must fail here rather than wrap in the header's sizes.
    const std::uint64_t count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (width <= 0 || height <= 0 || count > (std::uint64_t{1} << 31) / sizeof(TbsColor))
        throw cl::EOutOfResources(u"Can't allocate the DIB handle");
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    cl::UniqueBitmap dib(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dib || !bits) throw cl::EOutOfResources(u"Can't allocate the DIB handle");
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
    if (!dc) throw cl::EOutOfResources(u"Can't create compatible DC");
    const HGDIOBJ previous = ::SelectObject(dc.Get(), dib.Get());
    if (!previous || previous == HGDI_ERROR) throw cl::EOutOfResources(u"Can't select an object into DC");
    std::unique_ptr<BitmapSurface> surface(new BitmapSurface());
    surface->bits_ = static_cast<TbsColor*>(bits);
    surface->previous_ = previous;
    surface->dc_ = dc.Release();
    surface->handle_ = dib.Release();
    return surface;
}

BitmapSurface::~BitmapSurface() {
    // The DIB is selected out before either is deleted: a selected bitmap
    // cannot be deleted and would leak.
    ::SelectObject(dc_, static_cast<HGDIOBJ>(previous_));
    ::DeleteDC(dc_);
    ::DeleteObject(handle_);
}

void BitmapSurface::Flush() const noexcept {
    ::GdiFlush();
}

} // namespace skincore
