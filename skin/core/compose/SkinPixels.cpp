/*
 * Wraps class-library pixel buffers as views that own nothing, an empty buffer becoming a view
 * with a null pointer and zero sizes.
 */
#include "skin/core/compose/SkinPixels.h"

#include "classlib/image/PixelBuffer.h"

namespace skincore {

SkinPixels ViewOf(cl::PixelBuffer& buffer) noexcept {
    if (buffer.Empty()) return {};
    return {buffer.Data(), buffer.Width(), buffer.Height()};
}

ConstSkinPixels ViewOf(const cl::PixelBuffer& buffer) noexcept {
    if (buffer.Empty()) return {};
    return {buffer.Data(), buffer.Width(), buffer.Height()};
}

} // namespace skincore
