// One level of a menu as its window sees it: the lines' heights and kinds,
// which run of them shows in the items area, scrolling by one line, the
// active line and how the keyboard moves it. The window draws and opens
// submenus; this keeps the positions.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <string_view>
#include <vector>

namespace skinforms {

struct MenuLine {
    int Height = 0;
    bool Enabled = true;
    bool Separator = false;
    char16_t Accel = 0; // upper-case accelerator character of the caption, 0 for none
};

class MenuLevel {
public:
    // The scroll areas, one at the top and one at the bottom of the items area.
    static constexpr int kScrollAreaHeight = 10;

    MenuLevel(std::vector<MenuLine> lines, const cl::TRect& itemsRect, bool scroll);

    int Count() const noexcept { return static_cast<int>(lines_.size()); }
    const MenuLine& Line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
    bool Scroll() const noexcept { return scroll_; }
    int VisibleStart() const noexcept { return visibleStart_; }
    int VisibleCount() const noexcept { return visibleCount_; }
    bool IsVisible(int index) const noexcept;
    // Where a line lies in the window; meaningful while it is visible.
    const cl::TRect& LineRect(int index) const { return rects_[static_cast<std::size_t>(index)]; }
    // The visible line under a point of the window, -1 for none.
    int LineAt(cl::TPoint point) const noexcept;

    bool CanScrollUp() const noexcept { return visibleStart_ > 0; }
    bool CanScrollDown() const noexcept { return visibleStart_ + visibleCount_ < Count(); }
    // One line towards the start (or end); with cycle, past the start goes to
    // the last page (past the end to the first). True when the run moved.
    bool ScrollUp(bool cycle);
    bool ScrollDown(bool cycle);
    // The first line of the run that ends with the last line.
    int LastPageStartIndex() const noexcept;

    // The active line, -1 for none.
    int Active() const noexcept { return active_; }
    void SetActive(int index) noexcept { active_ = index; }
    bool Selectable(int index) const noexcept;
    // The next (previous) enabled line that is no separator, scrolling the
    // run along when the search passes its end (start); while scrolling from
    // the pointer (scrolling true) the run stays. Returns the active line.
    int NextItem(bool scrolling = false);
    int PriorItem(bool scrolling = false);
    // The first line with key as accelerator, made active (a disabled one
    // too: it is only highlighted); -1 for none.
    int Accelerate(char16_t key) noexcept;

private:
    void Arrange();
    bool IsLastVisible(int index, bool scrolling) const noexcept;
    bool IsFirstVisible(int index, bool scrolling) const noexcept;

    std::vector<MenuLine> lines_;
    std::vector<cl::TRect> rects_;
    cl::TRect itemsRect_;
    bool scroll_ = false;
    int visibleStart_ = 0;
    int visibleCount_ = 0;
    int active_ = -1;
};

// The accelerator of a caption: the character after a single '&', upper-case;
// 0 for none ("&&" is a plain ampersand).
char16_t MenuAccelChar(std::u16string_view caption) noexcept;

} // namespace skinforms
