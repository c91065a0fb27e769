/*
 * Keeps a tool bar's scroll position and range, and answers how far the children must move. An
 * arrow step changes the position; UpdateRange then measures the moved children and makes that
 * position the base for the next step.
 */
#include "skin/controls/model/bars/ToolBarScroll.h"

#include <algorithm>

namespace skinmodel {

void ToolBarScroll::SetScrollOffset(int value) noexcept {
    if (value >= 0) scrollOffset_ = value;
}

void ToolBarScroll::WidthChanged(int oldWidth, int newWidth) noexcept {
    hSizeOffset_ = oldWidth != 0 && newWidth > oldWidth ? newWidth - oldWidth : 0;
}

ToolBarScrollResult ToolBarScroll::MoveTo(int position) noexcept {
    // sOldPosition_ is not updated here, so a second step without UpdateRange between would count
    // the first distance again.
    sPosition_ = position;
    if (sPosition_ == sOldPosition_) return {0, true};
    return {sOldPosition_ - sPosition_, false};
}

ToolBarScrollResult ToolBarScroll::ScrollRight(int clientWidth) noexcept {
    const int step = scrollOffset_ == 0 ? clientWidth : scrollOffset_;
    // The last position shows the final page: sMax_ 299 with a page of 100 stops at 200.
    return MoveTo(std::min(sPosition_ + step, sMax_ - sPage_ + 1));
}

ToolBarScrollResult ToolBarScroll::ScrollLeft(int clientWidth) noexcept {
    const int step = scrollOffset_ == 0 ? clientWidth : scrollOffset_;
    return MoveTo(std::max(sPosition_ - step, 0));
}

ToolBarRangeResult ToolBarScroll::UpdateRange(int contentRight, int clientWidth, bool arrowsShown) noexcept {
    ToolBarRangeResult result;
    result.ArrowsShown = arrowsShown;
    if (contentRight == 0) {
        result.ArrowsShown = false;
        return result;
    }
    // contentRight is already scrolled, so adding the position gives the full content width.
    if (clientWidth < contentRight + sPosition_) {
        result.ArrowsShown = true;
        const int s = sPosition_ + contentRight - 1;
        if (sPosition_ > 0 && contentRight < clientWidth && hSizeOffset_ > 0) {
            // The bar grew: with 30 new pixels at position 50, the children move right by 30 and
            // the position drops to 20.
            const int reveal = std::min(hSizeOffset_, sPosition_);
            sMax_ = s;
            sPosition_ -= reveal;
            sPage_ = clientWidth;
            result.ChildrenDx = reveal;
        } else if (hSizeOffset_ <= 0 && s < sMax_ && sPosition_ > 0 && contentRight < clientWidth) {
            sMax_ = s;
            // The content shrank: a right edge at 80 in a bar of 100 closes the gap of 20, taking
            // position 50 to 30.
            sPosition_ += contentRight - clientWidth;
            sPage_ = clientWidth;
            result.ChildrenDx = clientWidth - contentRight;
        } else {
            sMax_ = s;
            sPage_ = clientWidth;
        }
        hSizeOffset_ = 0;
        sOldPosition_ = sPosition_;
        return result;
    }
    // Everything fits, so the children return to their unscrolled places.
    if (sPosition_ > 0) result.ChildrenDx = sPosition_;
    hSizeOffset_ = 0;
    sMax_ = 0;
    sPosition_ = 0;
    sPage_ = 0;
    result.ArrowsShown = false;
    return result;
}

} // namespace skinmodel
