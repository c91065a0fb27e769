/*
 * Keeps the scroll range and position of a page whose content may outgrow it. Resized records
 * growth, the next Calc uses it up while refitting the range, and Step returns how far the
 * position moved.
 */
#include "skin/forms/ribbon/model/PageScroll.h"

#include <algorithm>

namespace skinforms {

PageScroll::Change PageScroll::Calc(int extent, int client) noexcept {
    Change change;
    if (extent == 0) {
        buttons_ = false;
        return change;
    }
    const int p = position_;
    if (extent + p > client) {
        buttons_ = true;
        // The extent counts from the current position, so position plus extent is the full length.
        const int m = p + extent - 1;
        if (p > 0 && extent < client && sizeOffset_ > 0) {
            // Growth uncovers scrolled-off content first: position 50 grown by 30 becomes 20, with
            // a delta of -30.
            sizeOffset_ = std::min(sizeOffset_, p);
            max_ = m;
            position_ = p - sizeOffset_;
            page_ = client;
            change.ContentDelta = -sizeOffset_;
        } else if (sizeOffset_ != 0 || m >= max_ || p <= 0 || extent >= client) {
            max_ = m;
            page_ = client;
        } else {
            max_ = m;
            // The content's end is pulled to the client's edge: position 50, extent 180 and client
            // 200 give 30.
            position_ = p + extent - client;
            page_ = client;
            change.ContentDelta = extent - client;
        }
        sizeOffset_ = 0;
        oldPosition_ = position_;
    } else {
        if (p > 0) change.ContentDelta = -p;
        sizeOffset_ = 0;
        max_ = 0;
        position_ = 0;
        page_ = 0;
        if (resetOldOnFit_) oldPosition_ = 0;
        buttons_ = false;
    }
    change.ShowButtons = buttons_;
    return change;
}

void PageScroll::Resized(int oldSize, int newSize) noexcept {
    sizeOffset_ = (oldSize != 0 && newSize > oldSize) ? newSize - oldSize : 0;
}

int PageScroll::Step(Direction direction, int step, int client) noexcept {
    if (step == 0) step = client;
    // The end stop keeps the last page full: max_ 229 with page_ 200 stops at 30.
    if (direction == Direction::End)
        position_ = std::min(position_ + step, max_ - page_ + 1);
    else
        position_ = std::max(position_ - step, 0);
    if (position_ == oldPosition_) return 0;
    const int delta = position_ - oldPosition_;
    oldPosition_ = position_;
    return delta;
}

} // namespace skinforms
