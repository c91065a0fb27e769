// The main window's resize arithmetic: the project group takes a fixed share of
// the top panel, and the variables side keeps its share of the view panel that
// the user last set with the splitter.
#pragma once

namespace zyr {

class PanelLayout {
public:
    // (width - 12) div 2 - 120, the division truncating towards zero.
    static int ProjectGroupWidth(int topPanelWidth);
    // The variables side's share of the view; the previous share while the view
    // has no width (a minimised window).
    static double VarsSideProportion(int varsSideWidth, int viewWidth, double previous);
    // The view's width times the share, rounded to the nearest integer.
    static int VarsSideWidth(int viewWidth, double proportion);
};

} // namespace zyr
