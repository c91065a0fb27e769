/*
 * Backs an effect surface with a DIB section, whose pixels plain code reaches through bits_ and
 * GDI through handle_. Flush makes GDI finish its batched drawing before the bytes are used, and
 * deleting the bitmap releases the pixel memory too.
 */
#include "skin/core/effects/EffectSurface.h"

#include "classlib/core/Exception.h"

#include <windows.h>

namespace skincore {

std::unique_ptr<EffectSurface> EffectSurface::Create(int width, int height) {
    const std::uint64_t size = static_cast<std::uint64_t>(EffectStride(width)) * static_cast<std::uint64_t>(height);
    if (width <= 0 || height <= 0 || size > (std::uint64_t{1} << 31))
        throw cl::EOutOfResources(u"Can't allocate the DIB handle");
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // Negative for top-down rows, so that row 0 starts at bits_ as the y * stride addressing of
    // TbsEffectBmp expects.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP handle = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!handle || !bits) {
        if (handle) ::DeleteObject(handle);
        throw cl::EOutOfResources(u"Can't allocate the DIB handle");
    }
    std::unique_ptr<EffectSurface> surface(new EffectSurface());
    surface->bits_ = static_cast<std::uint8_t*>(bits);
    surface->handle_ = handle;
    return surface;
}

EffectSurface::~EffectSurface() {
    ::DeleteObject(handle_);
}

void EffectSurface::Flush() const noexcept {
    ::GdiFlush();
}

} // namespace skincore
