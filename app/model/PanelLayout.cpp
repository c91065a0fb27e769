/*
 * Pure arithmetic on widths: 300 of 800 gives the share 0.375, and a view widened to 1000 then
 * gives 375.
 */
#include "app/model/PanelLayout.h"

#include <cmath>

namespace zyr {

int PanelLayout::ProjectGroupWidth(int topPanelWidth) {
    // A top panel of 1012 gives 500 - 120 = 380.
    return (topPanelWidth - 12) / 2 - 120;
}

double PanelLayout::VarsSideProportion(int varsSideWidth, int viewWidth, double previous) {
    if (viewWidth <= 0) return previous;
    return static_cast<double>(varsSideWidth) / viewWidth;
}

int PanelLayout::VarsSideWidth(int viewWidth, double proportion) {
    return static_cast<int>(std::lround(viewWidth * proportion));
}

} // namespace zyr
