#include "skin/controls/model/ElementCut.h"

namespace skinmodel {

ResizeMode GetResizeMode(const ElementCut& cut) noexcept {
    const CornerPoints& p = cut.Points;
    if (cut.SkinRect.IsEmpty()) return ResizeMode::NoPicture;
    // A bottom-right point on one axis only does not make the element stretch
    // both ways; the element falls through to the one-way tests.
    if (p.RB.X != 0 && p.RB.Y != 0) return ResizeMode::BothWays;
    if (p.RT != cl::TPoint{}) return ResizeMode::Horizontal;
    if (p.LB != cl::TPoint{}) return ResizeMode::Vertical;
    return ResizeMode::Fixed;
}

} // namespace skinmodel
