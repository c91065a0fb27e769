// A canvas that draws on a device context someone else owns (a paint message's
// or one a window lent): it takes the context when made and lets it go, with
// every object it selected, when it goes.
#pragma once

#include "classlib/gui/graphics/TCanvas.h"

#include <windows.h>

namespace skinadapter {

class LentCanvas : public cl::TCanvas {
public:
    explicit LentCanvas(HDC dc) { SetHandle(dc); }
    ~LentCanvas() override { SetHandle(nullptr); }
};

} // namespace skinadapter
