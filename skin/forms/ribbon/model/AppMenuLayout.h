// The application menu's item column and page area as numbers: where the
// command and page items stand for a scroll offset, how tall the column is
// (the scroll range), how wide a page may be, and the clamps of the menu's
// and the application button's settings.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <vector>

namespace skinforms {

struct AppMenuItemShape {
    bool Page = false; // a page item; otherwise a command item
    bool Visible = true;
};

struct AppMenuColumnInput {
    std::vector<AppMenuItemShape> Items;
    int ItemWidth = 100;
    int PageItemHeight = 35; // the skin's, 35 in the plain look
    int CommandItemHeight = 28;
    int ScrollOffset = 0;
};

// Each item's rectangle (hidden items keep an empty one).
std::vector<cl::TRect> LayOutAppMenuItems(const AppMenuColumnInput& in);
// The scroll range's maximum: the column's end, 25 more when the last item
// is a page item, plus 1.
int AppMenuRangeMax(const AppMenuColumnInput& in);
// The items do not fit a menu this high: a scroll bar shows.
inline bool AppMenuNeedsScrollBar(const AppMenuColumnInput& in, int menuHeight) {
    return menuHeight < AppMenuRangeMax(in);
}

// A page's width in a page area areaWidth wide: the area's width when asked
// for more or when the page has no default width (or a larger one), else its
// default width; never below 100.
int AppMenuPageWidth(int requested, int areaWidth, int defaultWidth) noexcept;
// The page area: right of the column, 25 from the top, 25 from the right, 25
// from the bottom.
cl::TRect AppMenuPageArea(int menuWidth, int menuHeight, int itemWidth, int pageOffset) noexcept;

// Settings clamps.
constexpr int kMinAppMenuItemWidth = 100;
constexpr int kMinAppButtonWidth = 35;
inline int ClampAppMenuItemWidth(int value) noexcept {
    return value < kMinAppMenuItemWidth ? kMinAppMenuItemWidth : value;
}
// False for a width the application button ignores.
inline bool AcceptAppButtonWidth(int current, int value) noexcept {
    return value != current && value >= kMinAppButtonWidth;
}
inline int ClampAppButtonImageIndex(int value) noexcept {
    return value < 0 ? 0 : value;
}

} // namespace skinforms
