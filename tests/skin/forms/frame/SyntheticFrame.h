// The frame of a small made-up skin the frame tests share: a 160 x 80 picture
// with a 4-pixel border, a 24-pixel caption band, a caption and a buttons row,
// and a mask whose inner part is the picture less its border.
#pragma once

#include "skin/forms/frame/geometry/FormSkinFrame.h"

#include <ostream>

namespace cl {

// Readable failures for the geometry values.
inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
inline void PrintTo(const TPoint& p, std::ostream* os) {
    *os << "(" << p.X << ", " << p.Y << ")";
}

} // namespace cl

namespace skinframe_test {

inline skinframe::FormSkinFrame SyntheticFrame() {
    skinframe::FormSkinFrame f;
    f.PictureSize = {160, 80};
    f.Cut.LTPoint = {16, 32};
    f.Cut.RTPoint = {144, 32};
    f.Cut.LBPoint = {16, 64};
    f.Cut.RBPoint = {144, 64};
    f.Cut.ClRect = cl::Rect(4, 24, 156, 76);
    f.CaptionRect = cl::Rect(24, 4, 104, 20);
    f.ButtonsRect = cl::Rect(108, 4, 152, 20);
    f.ButtonsOffset = 2;
    f.MaskRectArea = cl::Rect(4, 4, 156, 76);
    f.HitTestLTPoint = {8, 8};
    f.HitTestRTPoint = {152, 8};
    f.HitTestLBPoint = {8, 72};
    f.HitTestRBPoint = {152, 72};
    f.BorderW = 4;
    f.FormMinWidth = 0;
    f.FormMinHeight = 0;
    f.HasMask = true;
    return f;
}

} // namespace skinframe_test
