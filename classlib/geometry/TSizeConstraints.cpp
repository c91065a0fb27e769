/*
 * Keeps each minimum and maximum pair consistent as limits are set, and clamps sizes to them. The
 * setters all go through Set, which tells by the field's address which partner to adjust. Width
 * and height never affect each other.
 */
#include "classlib/geometry/TSizeConstraints.h"

#include "classlib/core/components/CallOut.h"

#include <algorithm>

namespace cl {

void TSizeConstraints::Set(int& field, int value) {
    value = std::max(value, 0);
    if (field == value) return;
    field = value;
    // A maximum below its minimum would make every size illegal: the newer
    // value wins and drags the other along.
    if (&field == &minWidth_ && maxWidth_ > 0 && maxWidth_ < minWidth_) maxWidth_ = minWidth_;
    // With limits 50 to 100, a new maximum of 30 pulls the minimum down to 30; a maximum of 0
    // means no limit and leaves it alone.
    if (&field == &maxWidth_ && maxWidth_ > 0 && minWidth_ > maxWidth_) minWidth_ = maxWidth_;
    if (&field == &minHeight_ && maxHeight_ > 0 && maxHeight_ < minHeight_) maxHeight_ = minHeight_;
    if (&field == &maxHeight_ && maxHeight_ > 0 && minHeight_ > maxHeight_) minHeight_ = maxHeight_;
    // Called after both fields agree, so a handler reads consistent limits.
    CallOutLast(OnChange);
}

void TSizeConstraints::SetMinWidth(int value) {
    Set(minWidth_, value);
}
void TSizeConstraints::SetMinHeight(int value) {
    Set(minHeight_, value);
}
void TSizeConstraints::SetMaxWidth(int value) {
    Set(maxWidth_, value);
}
void TSizeConstraints::SetMaxHeight(int value) {
    Set(maxHeight_, value);
}

int TSizeConstraints::ClampWidth(int width) const noexcept {
    if (maxWidth_ > 0) width = std::min(width, maxWidth_);
    // The minimum is never below 0, so a negative width comes out as 0 or more.
    return std::max(width, minWidth_);
}

int TSizeConstraints::ClampHeight(int height) const noexcept {
    if (maxHeight_ > 0) height = std::min(height, maxHeight_);
    return std::max(height, minHeight_);
}

} // namespace cl
