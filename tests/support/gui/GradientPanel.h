// A parent whose picture changes with every row, so a see-through control
// that copied one colour instead of its parent's picture would show it.
#pragma once

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TCustomControl.h"

#include <cstdint>

namespace wintest {

class GradientPanel : public cl::TCustomControl {
public:
    explicit GradientPanel(cl::TComponent* owner) : TCustomControl(owner) {
        IncludeControlStyle(cl::csAcceptsControls);
    }
    static cl::TColor RowColor(int y) {
        return cl::MakeColor(0, static_cast<std::uint8_t>(y * 2), static_cast<std::uint8_t>(255 - y));
    }

protected:
    void Paint() override {
        for (int y = 0; y < Height(); ++y) {
            Canvas().Brush().SetColor(RowColor(y));
            Canvas().FillRect(cl::Rect(0, y, Width(), y + 1));
        }
    }
};

} // namespace wintest
