// The sideways scrolling of a tool bar whose content is wider than the bar:
// when the arrows show, how far one arrow step moves the content and how the
// range follows the content and the bar's width. The control moves its
// children by the answered distances and shows or hides the arrows.
#pragma once

namespace skinmodel {

struct ToolBarScrollResult {
    int ChildrenDx = 0; // move the children by this (negative: left)
    bool StopTimer = false; // the step reached an end
};

struct ToolBarRangeResult {
    bool ArrowsShown = false;
    int ChildrenDx = 0;
};

class ToolBarScroll {
public:
    int SMax() const noexcept { return sMax_; }
    int SPosition() const noexcept { return sPosition_; }
    int SPage() const noexcept { return sPage_; }

    // 0: a step is the client width. Negative values are ignored.
    void SetScrollOffset(int value) noexcept;
    // The bar's width changed; a bar that grew from a non-zero width
    // remembers by how much, so the next range update can reveal content on
    // the left.
    void WidthChanged(int oldWidth, int newWidth) noexcept;

    ToolBarScrollResult ScrollRight(int clientWidth) noexcept;
    ToolBarScrollResult ScrollLeft(int clientWidth) noexcept;

    // contentRight: the largest right edge of the visible children in client
    // coordinates (0 for none), as they stand now (scrolled).
    ToolBarRangeResult UpdateRange(int contentRight, int clientWidth, bool arrowsShown) noexcept;

private:
    ToolBarScrollResult MoveTo(int position) noexcept;

    int sMax_ = 0;
    int sPosition_ = 0;
    int sPage_ = 0;
    int sOldPosition_ = 0;
    int hSizeOffset_ = 0;
    int scrollOffset_ = 0;
};

} // namespace skinmodel
