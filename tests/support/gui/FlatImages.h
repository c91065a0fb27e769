// An image list of flat squares, one colour each, for tests that find an
// image by its colour.
#pragma once

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"

#include <initializer_list>
#include <memory>

namespace wintest {

inline std::unique_ptr<cl::TImageList> FlatImageList(std::initializer_list<cl::TColor> colors, int size = 16) {
    auto images = std::make_unique<cl::TImageList>(nullptr, size, size);
    for (cl::TColor color : colors) {
        cl::TBitmap square(size, size);
        square.Canvas().Brush().SetColor(color);
        square.Canvas().FillRect(cl::Rect(0, 0, size, size));
        images->Add(square, nullptr);
    }
    return images;
}

} // namespace wintest
