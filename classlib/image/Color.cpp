/*
 * Resolves system colours to literal ones through a replaceable function kept in one static
 * object, and packs the result as a pixel, where red and blue change places.
 */
#include "classlib/image/Color.h"

#include <utility>

namespace cl {

namespace {

SystemColorSource& InstalledSource() {
    static SystemColorSource source;
    return source;
}

} // namespace

void SetSystemColorSource(SystemColorSource source) {
    InstalledSource() = std::move(source);
}

TColor ColorToRGB(TColor color) {
    if (!IsSystemColor(color)) return color;
    const int index = color & 0xFF;
    const SystemColorSource& source = InstalledSource();
    return source ? source(index) : PlatformSystemColor(index);
}

std::uint32_t ColorToPixel(TColor color, std::uint8_t alpha) {
    const TColor rgb = ColorToRGB(color);
    // clRed, 0x0000FF, with alpha 0xFF becomes 0xFFFF0000.
    return (std::uint32_t{alpha} << 24) | (static_cast<std::uint32_t>(ColorRed(rgb)) << 16) |
           (static_cast<std::uint32_t>(ColorGreen(rgb)) << 8) | static_cast<std::uint32_t>(ColorBlue(rgb));
}

} // namespace cl
