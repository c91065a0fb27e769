// The expandable panel's rolled state: the size it keeps while rolled up to its
// caption, the size it returns to, and the constraints it lifts meanwhile.
// Pure: the control applies the sizes and hides or shows its children.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinmodel {

enum class TbsExPanelRollKind { rkRollHorizontal, rkRollVertical };

struct SizeConstraints {
    int MinWidth = 0;
    int MaxWidth = 0;
    int MinHeight = 0;
    int MaxHeight = 0;

    bool operator==(const SizeConstraints&) const = default;
};

class PanelRollUp {
public:
    explicit PanelRollUp(TbsExPanelRollKind kind = TbsExPanelRollKind::rkRollVertical) noexcept : kind_(kind) {}

    TbsExPanelRollKind Kind() const noexcept { return kind_; }
    void SetKind(TbsExPanelRollKind kind) noexcept { kind_ = kind; }
    bool Rolled() const noexcept { return rolled_; }
    // The height (vertical kind) or width (horizontal kind) before rolling; 0
    // while unrolled.
    int RealHeight() const noexcept { return realHeight_; }
    int RealWidth() const noexcept { return realWidth_; }

    // Rolls to rolledExtent (the caption's height, or the strip's width):
    // returns the new size and the constraints to apply (all lifted), keeping
    // the current ones for the way back. Nothing changes when already rolled.
    cl::TSize RollUp(cl::TSize current, int rolledExtent, SizeConstraints& constraints) noexcept;
    // The size before rolling, and the constraints put back.
    cl::TSize Unroll(cl::TSize current, SizeConstraints& constraints) noexcept;

    // A size request while rolled keeps the rolled dimension.
    cl::TSize Constrain(cl::TSize requested, int rolledExtent) const noexcept;

private:
    TbsExPanelRollKind kind_;
    bool rolled_ = false;
    int realWidth_ = 0;
    int realHeight_ = 0;
    SizeConstraints saved_;
};

} // namespace skinmodel
