/*
 * Turns caption widths and visibility flags into tab rectangles, and works out the index that a
 * point, a selection, a key, a wheel turn or a hidden tab leads to. Nothing is stored between
 * calls: the caller keeps the current index and the row, and passes the visible flags in each
 * time. The first and last lookups and the key, wheel and hiding rules rest on NextVisibleTab and
 * PriorVisibleTab, which skip hidden tabs and give -1 when none is left.
 */
#include "skin/forms/ribbon/model/RibbonTabs.h"

#include <algorithm>
#include <cstdint>

namespace skinforms {

namespace {

bool TabShown(const std::vector<bool>& visible, int index) noexcept {
    return index >= 0 && index < static_cast<int>(visible.size()) && visible[static_cast<std::size_t>(index)];
}

int RibbonTabCount(const std::vector<bool>& visible) noexcept {
    return static_cast<int>(visible.size());
}

} // namespace

RibbonTabRow LayOutRibbonTabs(const RibbonTabRowInput& in) {
    const std::size_t count = in.Visible.size();
    RibbonTabRow row;
    row.Rects.assign(count, cl::TRect{});
    row.Widths.assign(count, 0);
    const int room = in.Width - in.LeftOffset - in.RightOffset;
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!in.Visible[i]) continue;
        const int caption = i < in.CaptionWidths.size() ? in.CaptionWidths[i] : 0;
        row.Widths[i] = caption + 30;
        sum += row.Widths[i];
    }
    row.ShowDivider = room < sum;
    int x = in.LeftOffset;
    for (std::size_t i = 0; i < count; ++i) {
        if (!in.Visible[i]) continue;
        if (row.ShowDivider) {
            // The product is taken in 64 bits so that it cannot overflow an int. With room 200 and
            // widths 100 and 150, sum 250, the tabs become 80 and 120; the floor of 15 can still
            // push a row past the room.
            const auto squeezed = static_cast<std::int64_t>(room) * row.Widths[i] / sum;
            row.Widths[i] = std::max(static_cast<int>(squeezed), 15);
        }
        row.Rects[i] = cl::Rect(x, 1, x + row.Widths[i], 1 + in.TabHeight);
        x += row.Widths[i];
    }
    return row;
}

int RibbonTabAt(const RibbonTabRow& row, const std::vector<bool>& visible, cl::TPoint point) noexcept {
    for (int i = 0; i < RibbonTabCount(visible) && i < static_cast<int>(row.Rects.size()); ++i)
        if (visible[static_cast<std::size_t>(i)] && row.Rects[static_cast<std::size_t>(i)].Contains(point)) return i;
    return -1;
}

int FirstVisibleTab(const std::vector<bool>& visible) noexcept {
    return NextVisibleTab(visible, -1);
}

int LastVisibleTab(const std::vector<bool>& visible) noexcept {
    return PriorVisibleTab(visible, RibbonTabCount(visible));
}

int NextVisibleTab(const std::vector<bool>& visible, int index) noexcept {
    // An index of -1 or lower starts the search at tab 0, which is what FirstVisibleTab relies on.
    for (int i = std::max(index + 1, 0); i < RibbonTabCount(visible); ++i)
        if (TabShown(visible, i)) return i;
    return -1;
}

int PriorVisibleTab(const std::vector<bool>& visible, int index) noexcept {
    // The index itself is left out, so passing the count starts at the last tab.
    for (int i = std::min(index, RibbonTabCount(visible)) - 1; i >= 0; --i)
        if (TabShown(visible, i)) return i;
    return -1;
}

RibbonTabSelection SelectRibbonTab(const std::vector<bool>& visible, int current, int value, bool stopCheck) noexcept {
    RibbonTabSelection s{current, false, false};
    // stopCheck skips this exit, so a hidden tab can be selected and shown while all are hidden.
    if (FirstVisibleTab(visible) < 0 && !stopCheck) {
        s.TabIndex = -1;
        s.Changed = current != -1;
        return s;
    }
    if (value < 0 || value >= RibbonTabCount(visible)) return s;
    s.MakeVisible = !visible[static_cast<std::size_t>(value)];
    s.Changed = value != current;
    s.TabIndex = value;
    return s;
}

int TabAfterHiding(const std::vector<bool>& visible, int hidden) noexcept {
    const int next = NextVisibleTab(visible, hidden);
    if (next >= 0) return next;
    const int prior = PriorVisibleTab(visible, hidden);
    return prior >= 0 ? prior : hidden;
}

int RibbonKeyTarget(RibbonKey key, const std::vector<bool>& visible, int tabIndex) noexcept {
    switch (key) {
    case RibbonKey::PageDown:
        return LastVisibleTab(visible);
    case RibbonKey::PageUp:
        return FirstVisibleTab(visible);
    case RibbonKey::Left:
    case RibbonKey::Up:
        // Only index 0 hands the focus over; when tab 0 is hidden, Left on tab 1 gives -1.
        if (tabIndex == 0) return kFocusAppButton;
        if (tabIndex < 0) return -1;
        return PriorVisibleTab(visible, tabIndex);
    case RibbonKey::Right:
    case RibbonKey::Down:
        if (tabIndex < 0 || tabIndex >= RibbonTabCount(visible) - 1) return -1;
        return NextVisibleTab(visible, tabIndex);
    }
    return -1;
}

int RibbonWheelTarget(int delta, const std::vector<bool>& visible, int tabIndex) noexcept {
    if (tabIndex < 0) return -1;
    // A delta of 0 counts as a turn back.
    return delta < 0 ? NextVisibleTab(visible, tabIndex) : PriorVisibleTab(visible, tabIndex);
}

} // namespace skinforms
