/*
 * Allocates and frees the pixel memory behind a bitmap where there is no drawing system to share
 * it with.
 */
#include "skin/core/bitmaps/BitmapSurface.h"

#include "classlib/core/Exception.h"

#include <cstdint>
#include <new>

namespace skincore {

// Without device contexts the surface is plain pixel memory.
std::unique_ptr<BitmapSurface> BitmapSurface::Create(int width, int height) {
    const std::uint64_t count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // Negative sizes turn into huge counts above, but the sign tests reject them.
    if (width <= 0 || height <= 0 || count > (std::uint64_t{1} << 31) / sizeof(TbsColor))
        throw cl::EOutOfResources(u"Can't allocate the DIB handle");
    std::unique_ptr<BitmapSurface> surface(new BitmapSurface());
    // The pixels are left uninitialised.
    surface->bits_ = new (std::nothrow) TbsColor[static_cast<std::size_t>(count)];
    if (!surface->bits_) throw cl::EOutOfResources(u"Can't allocate the DIB handle");
    return surface;
}

BitmapSurface::~BitmapSurface() {
    delete[] bits_;
}

// Nothing else draws into this memory, so no pending output has to be waited for.
void BitmapSurface::Flush() const noexcept {}

} // namespace skincore
