#include "skin/forms/frame/caption/QuickButtonLayout.h"

namespace skinframe {

namespace {

constexpr int kQuickButtonMargin = 4; // around the image, both sides together
constexpr int kQuickButtonStep = 8; // from one image to the next, beyond the image
constexpr int kQuickDividerGap = 6; // from the divider's left end past its width
constexpr int kQuickRise = 2; // the row sits this far above the caption's middle

} // namespace

std::vector<cl::TRect> LayoutQuickButtons(const QuickButtonRow& row, const std::vector<QuickButtonSlot>& slots) {
    std::vector<cl::TRect> rects;
    rects.reserve(slots.size());
    const cl::TRect& c = row.CaptionRect;
    int x = row.DividerWidth > 0 ? c.Left + row.DividerWidth + kQuickDividerGap : c.Left;
    const int y = c.Top + c.Height() / 2 - row.Image.cy / 2 - kQuickRise;
    for (const QuickButtonSlot& slot : slots) {
        if (!slot.Visible) {
            rects.push_back(cl::TRect{});
            continue;
        }
        rects.push_back(cl::Rect(x, y, x + row.Image.cx + kQuickButtonMargin, y + row.Image.cy + kQuickButtonMargin));
        x += row.Image.cx + kQuickButtonStep;
    }
    return rects;
}

int QuickButtonAt(const std::vector<cl::TRect>& rects, const std::vector<QuickButtonSlot>& slots,
                  cl::TPoint point) noexcept {
    for (std::size_t i = 0; i < rects.size() && i < slots.size(); ++i) {
        if (slots[i].Visible && slots[i].Enabled && rects[i].Contains(point)) return static_cast<int>(i);
    }
    return -1;
}

int QuickButtonsWidth(int count, cl::TSize image) noexcept {
    return count * (image.cx + kQuickButtonStep);
}

} // namespace skinframe
