// A bitmap of one colour: the start or end picture of a transition, or a
// picture frozen over a control, in the skin core's tests.
#pragma once

#include "skin/core/bitmaps/SeBitmap.h"

#include <memory>

namespace skin_core_test {

inline std::unique_ptr<skincore::TseBitmap> SolidBitmap(int width, int height, skincore::TseColor color) {
    auto bitmap = std::make_unique<skincore::TseBitmap>();
    bitmap->SetSize(width, height);
    bitmap->Clear(color);
    return bitmap;
}

} // namespace skin_core_test
