// The MDI tabs bar's geometry: one tab per child after the list button's 15
// pixels, sharing the bar up to the default tab width, or at the smallest tab
// width with the tabs that do not fit hidden; and where a dragged tab drops.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <vector>

namespace skinframe {

inline constexpr int cMdiTabsListButtonWidth = 15;

struct MdiTabsParams {
    int Count = 0;
    int Width = 0; // the bar's
    int TabHeight = 0; // the bar's height less its bottom strip
    int DefaultTabWidth = 100;
    int MinTabWidth = 0; // 0: the tabs always share the bar
    int DragIndex = -1; // the tab being dragged, -1 for none
    int DragDistance = 0; // how far it was dragged
};

struct MdiTabsLayout {
    std::vector<cl::TRect> Tabs; // empty for a tab that does not fit
    std::vector<bool> Visible;
    int InvisibleCount = 0;
    int RightLimit = 0; // a dragged tab stays within 0 .. this
};

MdiTabsLayout LayOutMdiTabs(const MdiTabsParams& params);

// The tab a dragged one is dropped before or after, or -1: dragging right,
// the last visible tab after it whose centre lies left of its right edge;
// dragging left, the leftmost visible tab before it whose centre lies right
// of its left edge.
int MdiTabDropTarget(const MdiTabsLayout& layout, int dragIndex, int dragDistance);

} // namespace skinframe
