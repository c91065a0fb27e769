/*
 * Computes the application menu's item column and page area from plain numbers. One walk down the
 * visible items serves two callers: the layout passes the scroll offset and collects rectangles,
 * the range passes offset 0 and uses only the end. Spacing changed in the walk therefore reaches
 * both.
 */
#include "skin/forms/ribbon/model/AppMenuLayout.h"

#include <algorithm>

namespace skinforms {

namespace {

int FirstShownAppMenuItem(const std::vector<AppMenuItemShape>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Visible) return static_cast<int>(i);
    return -1;
}

// Walks the column from y with the scroll offset taken off; gives the end y.
int WalkAppMenuColumn(const AppMenuColumnInput& in, int offset, std::vector<cl::TRect>* rects) {
    const int first = FirstShownAppMenuItem(in.Items);
    int y = 7 - offset;
    // A page item at the top starts at 30 instead of 7; hidden items before it do not count.
    if (first >= 0 && in.Items[static_cast<std::size_t>(first)].Page) y = 30 - offset;
    bool afterCommand = false;
    for (std::size_t i = 0; i < in.Items.size(); ++i) {
        const AppMenuItemShape& item = in.Items[i];
        if (!item.Visible) continue;
        if (item.Page) {
            // With default heights and no offset, a command takes 7 to 35, a page item after it 43
            // to 78, and the walk ends at 86.
            if (afterCommand) y += 8;
            if (rects) (*rects)[i] = cl::Rect(0, y, in.ItemWidth, y + in.PageItemHeight);
            y += in.PageItemHeight + 8;
        } else {
            if (rects) (*rects)[i] = cl::Rect(8, y, in.ItemWidth - 8, y + in.CommandItemHeight);
            y += in.CommandItemHeight;
        }
        afterCommand = !item.Page;
    }
    return y;
}

} // namespace

std::vector<cl::TRect> LayOutAppMenuItems(const AppMenuColumnInput& in) {
    std::vector<cl::TRect> rects(in.Items.size());
    WalkAppMenuColumn(in, in.ScrollOffset, &rects);
    return rects;
}

int AppMenuRangeMax(const AppMenuColumnInput& in) {
    int end = WalkAppMenuColumn(in, 0, nullptr);
    // For that same column the result is 86 + 25 + 1 = 112.
    if (!in.Items.empty() && in.Items.back().Page) end += 25;
    return end + 1;
}

int AppMenuPageWidth(int requested, int areaWidth, int defaultWidth) noexcept {
    int width = areaWidth;
    if (requested <= areaWidth && defaultWidth != 0 && defaultWidth <= areaWidth) width = defaultWidth;
    // The floor comes last, so an area 80 wide still gives 100.
    return std::max(width, 100);
}

cl::TRect AppMenuPageArea(int menuWidth, int menuHeight, int itemWidth, int pageOffset) noexcept {
    const int left = pageOffset + itemWidth;
    return cl::Bounds(left, 25, menuWidth - itemWidth - pageOffset - 25, menuHeight - 50);
}

} // namespace skinforms
