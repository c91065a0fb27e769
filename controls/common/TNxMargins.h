// Four margins (left 9, top 5, right 8, bottom 4 unless set): the panel's
// inner margins. Every write notifies, SetRect once for all four.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "controls/common/TNxIndent.h"

namespace nx {

class TNxMargins : public TNxIndent {
    CL_CLASS(TNxMargins, TNxIndent)
public:
    TNxMargins() = default;

    int Right() const noexcept { return right_; }
    void SetRight(int value);
    int Bottom() const noexcept { return bottom_; }
    void SetBottom(int value);
    // (Left, Top, width - Right, height - Bottom).
    cl::TRect AsRect(int width, int height) const noexcept;
    void SetRect(int left, int top, int right, int bottom);

    void Assign(const cl::TPersistent* source) override;

private:
    int right_ = 8;
    int bottom_ = 4;
};

} // namespace nx
