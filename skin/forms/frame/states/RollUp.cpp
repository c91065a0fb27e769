#include "skin/forms/frame/states/RollUp.h"

namespace skinframe {

bool RollUp::Set(bool value, const RollUpContext& context, std::vector<HeightStep>& steps) {
    steps.clear();
    const bool maximized = context.State == WindowState::Maximized;
    if (!context.RollUpIcon || (rolledUp_ && maximized && !maxRollUp_) || context.State == WindowState::Minimized)
        return false;
    if (maximized) maxRollUp_ = value;
    rolledUp_ = value;
    if (value) {
        oldHeight_ = context.Height;
        // The layered border only follows a real size change, so a form that is
        // already as low as its caption first grows by one.
        if (context.LayeredFullBorderShown && context.Height == context.MinHeight) {
            steps.push_back({HeightStep::Kind::Height, context.MinHeight + 1});
            oldHeight_ = context.MinHeight + 1;
        }
        steps.push_back({HeightStep::Kind::Height, context.MinHeight});
    } else if (context.ClientHeight != 0) {
        steps.push_back({HeightStep::Kind::ClientHeight, context.ClientHeight});
    } else {
        steps.push_back({HeightStep::Kind::Height, oldHeight_});
    }
    return true;
}

} // namespace skinframe
