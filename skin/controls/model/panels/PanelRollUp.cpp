/*
 * Holds the rolled flag, the saved size and the saved constraints, and hands new sizes back to the
 * caller. RollUp and Unroll work as a pair and need the same kind at both calls, because only that
 * kind's dimension is saved.
 */
#include "skin/controls/model/panels/PanelRollUp.h"

namespace skinmodel {

cl::TSize PanelRollUp::RollUp(cl::TSize current, int rolledExtent, SizeConstraints& constraints) noexcept {
    if (rolled_) return current;
    rolled_ = true;
    // Must be copied before the reset below, or Unroll would have only zeros to put back.
    saved_ = constraints;
    constraints = {};
    if (kind_ == TbsExPanelRollKind::rkRollVertical && realHeight_ == 0) {
        realHeight_ = current.cy;
        current.cy = rolledExtent;
    } else if (kind_ == TbsExPanelRollKind::rkRollHorizontal && realWidth_ == 0) {
        realWidth_ = current.cx;
        current.cx = rolledExtent;
    }
    return current;
}

cl::TSize PanelRollUp::Unroll(cl::TSize current, SizeConstraints& constraints) noexcept {
    if (!rolled_) return current;
    rolled_ = false;
    constraints = saved_;
    if (kind_ == TbsExPanelRollKind::rkRollVertical) {
        current.cy = realHeight_;
        // Zero again, because RollUp saves and shrinks only when this is 0.
        realHeight_ = 0;
    } else {
        current.cx = realWidth_;
        realWidth_ = 0;
    }
    return current;
}

cl::TSize PanelRollUp::Constrain(cl::TSize requested, int rolledExtent) const noexcept {
    if (!rolled_) return requested;
    if (kind_ == TbsExPanelRollKind::rkRollVertical)
        requested.cy = rolledExtent;
    else
        requested.cx = rolledExtent;
    return requested;
}

} // namespace skinmodel
