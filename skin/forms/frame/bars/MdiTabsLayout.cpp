/*
 * Lays the tabs out from left to right behind the list button and works out where a dragged one
 * lands. LayOutMdiTabs either shares the width or uses fixed smallest tabs, and moves the dragged
 * tab last. MdiTabDropTarget needs that finished layout: it reads the dragged tab's shifted edges
 * and takes just the sign of dragDistance.
 */
#include "skin/forms/frame/bars/MdiTabsLayout.h"

#include <algorithm>

namespace skinframe {

namespace {

void ShiftDraggedTab(MdiTabsLayout& layout, const MdiTabsParams& params) {
    if (params.DragIndex < 0 || params.DragIndex >= params.Count) return;
    cl::TRect& tab = layout.Tabs[static_cast<std::size_t>(params.DragIndex)];
    if (tab.IsEmpty()) return;
    int left = tab.Left + params.DragDistance;
    // The lower bound is applied last, so a tab wider than RightLimit sits at 0.
    left = std::max(0, std::min(left, layout.RightLimit - tab.Width()));
    tab = cl::OffsetRect(tab, left - tab.Left, 0);
}

} // namespace

MdiTabsLayout LayOutMdiTabs(const MdiTabsParams& params) {
    MdiTabsLayout layout;
    layout.RightLimit = params.Width;
    // A bar without children paints its background only.
    if (params.Count <= 0) return layout;
    const int n = params.Count;
    const int h = params.TabHeight;
    layout.Tabs.resize(static_cast<std::size_t>(n));
    layout.Visible.resize(static_cast<std::size_t>(n));
    const int x0 = cMdiTabsListButtonWidth;
    const int shared = std::min((params.Width - x0) / n, params.DefaultTabWidth);
    if (params.MinTabWidth != 0 && shared < params.MinTabWidth) {
        // A second button width is kept free at the right end. With Width 315, four tabs and
        // MinTabWidth 80, shared is 75, so 285 / 80 gives 3 tabs and the fourth is hidden.
        const int fitting = (params.Width - 2 * x0) / params.MinTabWidth;
        for (int i = 0; i < n; ++i) {
            const bool fits = i < fitting;
            layout.Visible[static_cast<std::size_t>(i)] = fits;
            if (fits)
                layout.Tabs[static_cast<std::size_t>(i)] =
                    cl::Rect(x0 + i * params.MinTabWidth, 0, x0 + (i + 1) * params.MinTabWidth, h);
            else
                ++layout.InvisibleCount;
        }
        layout.RightLimit = params.Width - x0;
    } else {
        for (int i = 0; i < n; ++i) {
            layout.Visible[static_cast<std::size_t>(i)] = true;
            layout.Tabs[static_cast<std::size_t>(i)] = cl::Rect(x0 + i * shared, 0, x0 + (i + 1) * shared, h);
        }
        // The division can drop up to n - 1 pixels; the last tab takes them so the row ends flush
        // with the bar.
        if (shared < params.DefaultTabWidth) layout.Tabs.back().Right = params.Width;
    }
    ShiftDraggedTab(layout, params);
    return layout;
}

int MdiTabDropTarget(const MdiTabsLayout& layout, int dragIndex, int dragDistance) {
    const int n = static_cast<int>(layout.Tabs.size());
    if (dragIndex < 0 || dragIndex >= n || dragDistance == 0) return -1;
    const cl::TRect dragged = layout.Tabs[static_cast<std::size_t>(dragIndex)];
    auto centre = [&](int i) {
        const cl::TRect& r = layout.Tabs[static_cast<std::size_t>(i)];
        return (r.Left + r.Right) / 2;
    };
    auto visible = [&](int i) { return layout.Visible[static_cast<std::size_t>(i)]; };
    int target = -1;
    if (dragDistance > 0) {
        // There is no early exit: later matches overwrite target, so the furthest tab passed wins.
        for (int i = dragIndex + 1; i < n; ++i)
            if (visible(i) && centre(i) < dragged.Right) target = i;
    } else {
        for (int i = dragIndex - 1; i >= 0; --i)
            if (visible(i) && centre(i) > dragged.Left) target = i;
    }
    return target;
}

} // namespace skinframe
