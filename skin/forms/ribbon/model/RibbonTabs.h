// The ribbon's tab row as numbers: where the tabs stand for the room left
// between the application button and the right-hand buttons, and which tab
// the selection, the keyboard, the wheel and hiding a tab move to. The
// ribbon measures captions and paints; this keeps the positions.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace skinforms {

struct RibbonTabRowInput {
    int Width = 0; // the ribbon's width
    int LeftOffset = 0; // kept free for the application button
    int RightOffset = 0; // kept free for the image and MDI buttons
    int TabHeight = 23; // the skin's tab height, 23 in the plain look
    std::vector<bool> Visible; // per tab
    std::vector<int> CaptionWidths; // per tab, as measured
};

struct RibbonTabRow {
    std::vector<cl::TRect> Rects; // per tab; hidden tabs keep an empty rectangle
    std::vector<int> Widths; // per tab
    bool ShowDivider = false; // the tabs were squeezed into the room
};

// Captions plus 30 each, squeezed in proportion (never below 15) when their
// sum exceeds the room, placed from the left offset at y 1.
RibbonTabRow LayOutRibbonTabs(const RibbonTabRowInput& in);

// The first visible tab whose rectangle holds the point, -1 for none.
int RibbonTabAt(const RibbonTabRow& row, const std::vector<bool>& visible, cl::TPoint point) noexcept;

int FirstVisibleTab(const std::vector<bool>& visible) noexcept;
int LastVisibleTab(const std::vector<bool>& visible) noexcept;
// The nearest visible tab after (before) index, -1 for none.
int NextVisibleTab(const std::vector<bool>& visible, int index) noexcept;
int PriorVisibleTab(const std::vector<bool>& visible, int index) noexcept;

// What selecting a tab does to the index.
struct RibbonTabSelection {
    int TabIndex = -1;
    bool MakeVisible = false; // the target tab was hidden and shows again
    bool Changed = false; // a different tab is selected now
};

// With no visible tab (and no forced selection) the index becomes -1; an index
// out of range changes nothing.
RibbonTabSelection SelectRibbonTab(const std::vector<bool>& visible, int current, int value,
                                   bool stopCheck = false) noexcept;

// The tab that takes the selection when tab hidden (already marked hidden in
// visible) was the selected one: the next visible, else the nearest before,
// else the selection stays.
int TabAfterHiding(const std::vector<bool>& visible, int hidden) noexcept;

enum class RibbonKey { PageDown, PageUp, Left, Up, Right, Down };

// Where a key moves the selection; kFocusAppButton when the application button
// takes the focus instead, -1 when nothing happens.
constexpr int kFocusAppButton = -2;
int RibbonKeyTarget(RibbonKey key, const std::vector<bool>& visible, int tabIndex) noexcept;
// A wheel turn: a negative delta goes to the next tab, otherwise to the
// previous one; -1 when nothing happens (never the application button).
int RibbonWheelTarget(int delta, const std::vector<bool>& visible, int tabIndex) noexcept;

// The first of pattern with n = 1, 2, ... (the "%d" replaced) that taken does
// not hold.
template <class Taken>
std::u16string FirstFreeName(std::u16string_view prefix, Taken taken) {
    for (int n = 1;; ++n) {
        std::u16string name(prefix);
        for (char c : std::to_string(n)) name.push_back(static_cast<char16_t>(c));
        if (!taken(name)) return name;
    }
}

} // namespace skinforms
