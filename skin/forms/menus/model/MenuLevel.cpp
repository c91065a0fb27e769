/*
 * Holds the lines of one menu level, the run of them that fits the items area, and the active
 * line. Arrange places the lines from visibleStart_ on; scrolling moves that start and arranges
 * again, and hit testing looks only at the visible run. The keyboard walks scroll as they step, so
 * that the view follows the active line.
 */
#include "skin/forms/menus/model/MenuLevel.h"

namespace skinforms {

namespace {

// Folds a to z only; other letters must match exactly.
char16_t MenuUpper(char16_t c) noexcept {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

} // namespace

MenuLevel::MenuLevel(std::vector<MenuLine> lines, const cl::TRect& itemsRect, bool scroll)
    : lines_(std::move(lines)), rects_(lines_.size()), itemsRect_(itemsRect), scroll_(scroll) {
    Arrange();
}

// Rectangles outside the visible run may be stale, so read them only for lines IsVisible accepts.
void MenuLevel::Arrange() {
    const int margin = scroll_ ? kScrollAreaHeight : 0;
    int y = itemsRect_.Top + margin;
    const int limit = itemsRect_.Bottom - margin;
    visibleCount_ = 0;
    for (int i = visibleStart_; i < Count(); ++i) {
        const int height = Line(i).Height;
        rects_[static_cast<std::size_t>(i)] = cl::TRect{itemsRect_.Left, y, itemsRect_.Right, y + height};
        y += height;
        // The overflowing line is placed but not counted: 50 of room shows two 20-high lines.
        if (y > limit) break;
        ++visibleCount_;
    }
}

bool MenuLevel::IsVisible(int index) const noexcept {
    return index >= visibleStart_ && index < visibleStart_ + visibleCount_;
}

int MenuLevel::LineAt(cl::TPoint point) const noexcept {
    for (int i = visibleStart_; i < visibleStart_ + visibleCount_; ++i) {
        if (LineRect(i).Contains(point)) return i;
    }
    return -1;
}

bool MenuLevel::ScrollUp(bool cycle) {
    const int before = visibleStart_;
    if (visibleStart_ > 0) {
        --visibleStart_;
    } else if (cycle) {
        visibleStart_ = LastPageStartIndex();
    }
    if (visibleStart_ == before) return false;
    Arrange();
    return true;
}

bool MenuLevel::ScrollDown(bool cycle) {
    const int before = visibleStart_;
    if (CanScrollDown()) {
        ++visibleStart_;
    } else if (cycle) {
        visibleStart_ = 0;
    }
    if (visibleStart_ == before) return false;
    Arrange();
    return true;
}

// Counts back from the bottom: of ten 20-high lines, 100 of room fits five, so the page starts at
// 5.
int MenuLevel::LastPageStartIndex() const noexcept {
    // Measured from the items area's own top, not from the window's: a skin
    // whose items start lower would otherwise leave the last line hidden.
    const int margin = scroll_ ? kScrollAreaHeight : 0;
    int y = itemsRect_.Bottom - margin;
    const int top = itemsRect_.Top + margin;
    int fitting = 0;
    for (int i = Count() - 1; i >= 0; --i) {
        y -= Line(i).Height;
        if (y < top) break;
        ++fitting;
    }
    return Count() - fitting;
}

bool MenuLevel::Selectable(int index) const noexcept {
    const MenuLine& line = Line(index);
    return line.Enabled && !line.Separator;
}

bool MenuLevel::IsLastVisible(int index, bool scrolling) const noexcept {
    return scroll_ && !scrolling && index == visibleStart_ + visibleCount_ - 1;
}

bool MenuLevel::IsFirstVisible(int index, bool scrolling) const noexcept {
    return scroll_ && !scrolling && index == visibleStart_;
}

int MenuLevel::NextItem(bool scrolling) {
    if (Count() == 0) return active_;
    if (active_ >= 0 && IsLastVisible(active_, scrolling)) ScrollDown(true);
    int i = active_ < 0 || active_ >= Count() - 1 ? 0 : active_ + 1;
    for (; i < Count(); ++i) {
        if (Selectable(i)) {
            active_ = i;
            break;
        }
        // Skipped separators and disabled lines scroll too, or the line reached next could lie out
        // of view.
        if (IsLastVisible(i, scrolling)) ScrollDown(true);
    }
    return active_;
}

int MenuLevel::PriorItem(bool scrolling) {
    if (Count() == 0) return active_;
    if (active_ >= 0 && IsFirstVisible(active_, scrolling)) ScrollUp(true);
    int i = active_ <= 0 ? Count() - 1 : active_ - 1;
    for (; i >= 0; --i) {
        if (Selectable(i)) {
            active_ = i;
            break;
        }
        if (IsFirstVisible(i, scrolling)) ScrollUp(true);
    }
    return active_;
}

int MenuLevel::Accelerate(char16_t key) noexcept {
    const char16_t wanted = MenuUpper(key);
    for (int i = 0; i < Count(); ++i) {
        // Zero means no accelerator; among duplicates the first line wins, and a miss leaves
        // active_ alone.
        if (Line(i).Accel != 0 && Line(i).Accel == wanted) {
            active_ = i;
            return i;
        }
    }
    return -1;
}

char16_t MenuAccelChar(std::u16string_view caption) noexcept {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return MenuUpper(caption[i + 1]);
        // A doubled ampersand is literal text, so both are skipped: "Save && &Exit" gives E.
        ++i;
    }
    return 0;
}

} // namespace skinforms
