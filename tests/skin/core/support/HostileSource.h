// The small source the hostile-rectangle tests draw from: opaque, never the
// key colour, each pixel telling its column and row apart.
#pragma once

#include "skin/core/bitmaps/TbsBitmap.h"

#include <memory>

namespace skin_core_test {

constexpr int kSourceWidth = 4;
constexpr int kSourceHeight = 3;

inline skincore::TbsColor SourcePixel(int x, int y) {
    return 0xFF100000u | static_cast<skincore::TbsColor>(y << 8 | x);
}

inline std::unique_ptr<skincore::TbsBitmap> Source() {
    auto source = std::make_unique<skincore::TbsBitmap>();
    source->SetSize(kSourceWidth, kSourceHeight);
    for (int y = 0; y < kSourceHeight; ++y)
        for (int x = 0; x < kSourceWidth; ++x) source->SetPixel(x, y, SourcePixel(x, y));
    return source;
}

} // namespace skin_core_test
