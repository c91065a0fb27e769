// A 32-bit top-down DIB section selected into a memory DC of its own: where
// the header paints its row and a dragged column's picture. Owns both; the
// picture can be handed on once painting is done.
#pragma once

#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"

#include <windows.h>

namespace tv {

class TVTHeaderBitmap {
public:
    // Compatible with reference; at least 1 x 1.
    TVTHeaderBitmap(HDC reference, int width, int height);

    HDC DC() const noexcept { return dc_.Get(); }
    // Deselects the picture and hands it over; DC() paints into nothing after.
    cl::UniqueBitmap TakeBitmap() noexcept;

private:
    cl::UniqueBitmap bitmap_;
    cl::UniqueMemoryDC dc_;
    cl::ObjectSelection selection_;
};

} // namespace tv
