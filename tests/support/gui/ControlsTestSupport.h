// What the control-set tests share: an off-screen canvas to probe pixels on.
#pragma once

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"

#include <memory>

namespace controlstest {

// A 24-bit bitmap filled with one colour.
inline std::unique_ptr<cl::TBitmap> FilledBitmap(int width, int height, cl::TColor color) {
    auto bitmap = std::make_unique<cl::TBitmap>(width, height, cl::pf24bit);
    bitmap->Canvas().Brush().SetColor(color);
    bitmap->Canvas().FillRect(cl::Rect(0, 0, width, height));
    return bitmap;
}

} // namespace controlstest
