#include "skin/controls/model/labels/ShadowLabelMetrics.h"

#include <algorithm>

namespace skinmodel {

namespace {
// Breathing room beyond the shadow on the label's right and bottom.
constexpr int kShadowLabelSlack = 8;
} // namespace

cl::TSize ShadowLabelMetrics::AutoSize(cl::TSize text, int shadowSize, int shadowOffset) noexcept {
    const int extra = shadowOffset + 2 * shadowSize + kShadowLabelSlack;
    return {text.cx + extra, text.cy + extra};
}

cl::TRect ShadowLabelMetrics::TextRect(cl::TSize label, int shadowSize, int shadowOffset) noexcept {
    const int inset = shadowSize - shadowOffset;
    const int far = shadowSize + shadowOffset;
    return cl::Rect(std::max(inset, 0), std::max(inset, 0), label.cx - far, label.cy - far);
}

} // namespace skinmodel
