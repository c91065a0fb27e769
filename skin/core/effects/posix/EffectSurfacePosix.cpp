/*
 * Backs an effect surface with a zero-filled heap array that the surface owns and frees; no
 * drawing system shares it, so Flush has nothing to do.
 */
#include "skin/core/effects/EffectSurface.h"

#include "classlib/core/Exception.h"

#include <new>

namespace skincore {

std::unique_ptr<EffectSurface> EffectSurface::Create(int width, int height) {
    const std::uint64_t size = static_cast<std::uint64_t>(EffectStride(width)) * static_cast<std::uint64_t>(height);
    if (width <= 0 || height <= 0 || size > (std::uint64_t{1} << 31))
        throw cl::EOutOfResources(u"Can't allocate the DIB handle");
    std::unique_ptr<EffectSurface> surface(new EffectSurface());
    // The nothrow form lets a failed allocation be reported as EOutOfResources, like a refused
    // size.
    surface->bits_ = new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size)]();
    if (!surface->bits_) throw cl::EOutOfResources(u"Can't allocate the DIB handle");
    return surface;
}

EffectSurface::~EffectSurface() {
    delete[] bits_;
}

void EffectSurface::Flush() const noexcept {}

} // namespace skincore
