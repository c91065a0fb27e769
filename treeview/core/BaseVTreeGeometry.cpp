// Mapping between nodes and pixels: the node at a position, a node's row,
// cell and text rectangles, scrolling a node or column into view, and the
// invalidation of rows, columns and everything below a row, and the width a
// column needs for its content.
#include "treeview/core/TBaseVTree.h"

#include "classlib/core/ScopeGuard.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumn.h"
#include "treeview/columns/TVTreeColumns.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tv {

// Takes client coordinates and drops the row's top. Callers that also need to know where the row
// begins use the overload below.
PVNode TBaseVTree::GetNodeAt(int x, int y) {
    int nodeTop = 0;
    return GetNodeAt(x, y, true, nodeTop);
}

// Finds the row from y alone; the x argument plays no part. A y above the window counts as 0. With
// relative set, y and nodeTop are client coordinates, otherwise both are measured from the top of
// the whole tree. When the rows end before the position the result is null and nodeTop keeps the
// value it came in with.
PVNode TBaseVTree::GetNodeAt(int, int y, bool relative, int& nodeTop) {
    std::int64_t position = std::max(y, 0);
    // offsetY_ goes negative as the tree scrolls down, so subtracting it turns a client position
    // into a tree position: y 30 with an offset of -200 gives 230.
    if (relative) position -= offsetY_;
    PVNode node = nullptr;
    std::int64_t top = 0;
    // The cache offers a starting row closer to the position than the first one. The walk below
    // runs forward only, so the entry has to begin at or above the position. A negative position
    // must not reach the unsigned cast, hence the second condition.
    if (states_.Contains(tsUseCache) && position >= 0) {
        std::uint32_t entryTop = 0;
        node = FindCacheEntryForTop(static_cast<std::uint32_t>(std::min<std::int64_t>(position, UINT32_MAX)), entryTop);
        top = entryTop;
    }
    if (node == nullptr) {
        node = GetFirstVisibleNoInit(nullptr, true);
        top = 0;
    }
    while (node != nullptr) {
        const std::int64_t height = EffectiveNodeHeight(node);
        // A row owns the pixels from its top up to, but not including, the top of the next. With
        // rows 20 high, position 19 is in the first row and position 20 in the second.
        if (position < top + height) break;
        top += height;
        node = GetNextVisibleNoInit(node, true);
    }
    if (node == nullptr) return nullptr;
    nodeTop = static_cast<int>(relative ? top + offsetY_ : top);
    return node;
}

// Sums the heights of the rows drawn above the node, not counting the node itself. With the cache
// it walks forward from a cached row to the node; without it, it walks back from the node to the
// first row. Both walks pass true for considerChildrenAbove, so the sum follows the order in which
// GetNodeAt finds rows.
std::uint32_t TBaseVTree::VisibleRowsHeightBefore(PVNode node) {
    std::uint64_t top = 0;
    if (states_.Contains(tsUseCache)) {
        std::uint32_t entryTop = 0;
        PVNode run = FindCacheEntryForNode(node, entryTop);
        if (run == nullptr) {
            run = GetFirstVisibleNoInit(nullptr, true);
            entryTop = 0;
        }
        top = entryTop;
        while (run != nullptr && run != node) {
            top += EffectiveNodeHeight(run);
            run = GetNextVisibleNoInit(run, true);
        }
        return static_cast<std::uint32_t>(top);
    }
    for (PVNode run = GetPreviousVisibleNoInit(node, true); run != nullptr; run = GetPreviousVisibleNoInit(run, true))
        top += EffectiveNodeHeight(run);
    return static_cast<std::uint32_t>(top);
}

// Gives the node's row or cell in client coordinates, or an empty rectangle when the node or an
// ancestor is hidden or an ancestor is collapsed. With textOnly the rectangle is narrowed to the
// content: unclipped lets it grow past the cell, otherwise it stays within it. The position may
// lie outside the window, which the scrolling methods rely on.
cl::TRect TBaseVTree::GetDisplayRect(PVNode node, TColumnIndex column, bool textOnly, bool unclipped,
                                     bool applyCellContentMargin) {
    cl::Assert(node != nullptr, u"Node must not be nil.");
    cl::Assert(node != root_, u"Node must not be the hidden root node.");
    const bool mainColumn = column == NoColumn || column == header_->MainColumn();
    if (!node->States.Contains(vsInitialized)) InitNode(node);
    if (!node->States.Contains(vsVisible)) return {};
    std::int64_t indentation = 0;
    // One climb does two jobs: it checks that the branch is open and adds one indent for each
    // ancestor below the hidden root, so a node two levels down gets two. The root has to be
    // expanded as well, but its visible flag is not asked for.
    for (PVNode parent = node->Parent;; parent = parent->Parent) {
        if (!parent->States.Contains(vsExpanded)) return {};
        if (parent == root_) break;
        if (!parent->States.Contains(vsVisible)) return {};
        if (mainColumn) indentation += indent_;
    }
    const std::int64_t top = VisibleRowsHeightBefore(node);
    cl::TRect result{0, static_cast<std::int32_t>(top), std::max(ClientWidth(), static_cast<int>(rangeX_)),
                     static_cast<std::int32_t>(top + EffectiveNodeHeight(node))};
    TAlignment alignment = taLeftJustify;
    // Without a valid column the row spans the whole content and is shifted by the horizontal
    // scroll here. Column bounds already come in client coordinates and must not be shifted again.
    if (column < 0 || !header_->Columns().IsValidColumn(column)) {
        result.Left -= effectiveOffsetX_;
        result.Right -= effectiveOffsetX_;
    } else {
        int left = 0;
        int right = 0;
        header_->Columns().GetColumnBounds(column, left, right);
        result.Left = left;
        result.Right = right - 1;
        alignment = header_->Columns()[column].Alignment();
    }
    result.Top += offsetY_;
    result.Bottom += offsetY_;
    if (!textOnly) return result;

    std::int64_t offset = margin_ + indentation;
    if (mainColumn && options_->PaintOptions().Contains(toShowRoot)) offset += indent_;
    offset += CellImagesWidth(node, column, mainColumn);
    // Indentation and images can take more room than the cell has. Holding the left edge at the
    // right one keeps the width from going negative.
    result.Left = static_cast<std::int32_t>(std::min<std::int64_t>(result.Left + offset, result.Right));
    const int textWidth = NodeContentWidth(node, column);
    if (applyCellContentMargin) ApplyCellContentMargin(node, column, result);
    const int available = result.Width();
    if (!unclipped) {
        // Text narrower than the cell shrinks the rectangle towards its alignment; wider text
        // keeps the whole cell. In a cell from 100 to 200 a text of 40 ends up at 100 to 140 on
        // the left, 160 to 200 on the right and 130 to 170 in the centre.
        if (textWidth < available) {
            switch (alignment) {
            case taLeftJustify:
                result.Right = result.Left + textWidth;
                break;
            case taRightJustify:
                result.Left = result.Right - textWidth;
                break;
            case taCenter:
                result.Left = (result.Left + result.Right - textWidth) / 2;
                result.Right = result.Left + textWidth;
                break;
            }
        }
        return result;
    }
    // Text that does not fit starts at the left edge whatever the alignment, so it spills over to
    // the right and its beginning stays in place.
    if (available < textWidth - 1) alignment = taLeftJustify;
    switch (alignment) {
    case taLeftJustify:
        result.Right = result.Left + textWidth - 1;
        break;
    case taRightJustify:
        result.Left = result.Right - textWidth;
        break;
    case taCenter:
        result.Left = (result.Left + result.Right - textWidth) / 2;
        result.Right = result.Left + textWidth;
        break;
    }
    return result;
}

cl::TRect TBaseVTree::GetTreeRect() {
    return {0, 0, std::max(ClientWidth(), static_cast<int>(rangeX_)),
            std::max(ClientHeight(), static_cast<int>(rangeY_))};
}

// Starts from an empty result, so nothing of an earlier hit survives. A point outside the tree's
// area gets one flag per axis, two at a corner, and no node is looked up for it. Inside, the node
// is found first and then the column.
void TBaseVTree::GetHitTestInfoAt(int x, int y, bool relative, THitInfo& hitInfo) {
    hitInfo = {};
    const int right = std::max(ClientWidth(), static_cast<int>(rangeX_));
    const int bottom = std::max(ClientHeight(), static_cast<int>(rangeY_));
    if (x < 0)
        hitInfo.HitPositions.Include(hiToLeft);
    else if (x > right)
        hitInfo.HitPositions.Include(hiToRight);
    if (y < 0)
        hitInfo.HitPositions.Include(hiAbove);
    else if (y > bottom)
        hitInfo.HitPositions.Include(hiBelow);
    std::int64_t absoluteX = x;
    std::int64_t absoluteY = y;
    if (relative) {
        const int fixedWidth = header_->UseColumns() ? header_->Columns().GetVisibleFixedWidth() : 0;
        // Fixed columns stay put while the others scroll sideways, so the horizontal offset counts
        // only to the right of them.
        if (x > fixedWidth) absoluteX += effectiveOffsetX_;
        absoluteY -= offsetY_;
    }
    if (!hitInfo.HitPositions.Empty()) return;
    int nodeTop = 0;
    // Passing false for relative makes nodeTop a tree position like absoluteY, so that their
    // difference further down is the distance from the top of the row.
    hitInfo.HitNode = GetNodeAt(static_cast<int>(absoluteX), static_cast<int>(absoluteY), false, nodeTop);
    if (hitInfo.HitNode == nullptr) {
        hitInfo.HitPositions.Include(hiNowhere);
        return;
    }
    if (!hitInfo.HitNode->States.Contains(vsInitialized)) InitNode(hitInfo.HitNode);
    if (header_->UseColumns()) {
        int left = 0;
        int columnRight = 0;
        hitInfo.HitColumn = header_->Columns().GetColumnAndBounds({x, y}, left, columnRight, relative);
    }
    if (hitInfo.HitColumn == InvalidColumn) {
        hitInfo.HitPositions.Include(hiNowhere);
        return;
    }
    hitInfo.HitPositions.Include(hiOnItem);
    if (options_->MiscOptions().Contains(toNodeHeightResize)) {
        // In a row 18 high, distances 0 and 1 hit the upper splitter and 15 and beyond the lower
        // one.
        const std::int64_t inRow = absoluteY - nodeTop;
        if (inRow < 2)
            hitInfo.HitPositions.Include(hiUpperSplitter);
        else if (inRow >= static_cast<std::int64_t>(hitInfo.HitNode->NodeHeight) - 3)
            hitInfo.HitPositions.Include(hiLowerSplitter);
    }
}

// Opens every collapsed ancestor so that the node can have a row. The ancestors are gathered
// before the first toggle, and each is tested again just before its own, because toggling one that
// has meanwhile been expanded would close it.
void TBaseVTree::ExpandAncestors(PVNode node) {
    std::vector<PVNode> collapsed;
    for (PVNode parent = node->Parent; parent != nullptr && parent != root_; parent = parent->Parent)
        if (!parent->States.Contains(vsExpanded)) collapsed.push_back(parent);
    for (PVNode parent : collapsed)
        if (!parent->States.Contains(vsExpanded)) ToggleNode(parent);
}

// Scrolls as little as needed to show the row, or towards the middle of the window with center.
// Ancestors are expanded first, since GetDisplayRect returns an empty rectangle below a collapsed
// one. A null node and the hidden root are refused.
bool TBaseVTree::ScrollIntoView(PVNode node, bool center, bool horizontally) {
    if (node == nullptr || node == root_) return false;
    // OnScroll may free the tree.
    const cl::Survival alive{&lifeMark_};
    ExpandAncestors(node);
    const bool useColumns = header_->UseColumns();
    const TColumnIndex column =
        useColumns && header_->Columns().IsValidColumn(focusedColumn_) ? focusedColumn_ : NoColumn;
    const cl::TRect r = GetDisplayRect(node, column, !options_->MiscOptions().Contains(toGridExtensions));
    const int clientHeight = ClientHeight();
    bool scrolled = false;
    if (r.Top < 0) {
        // A row cut off at the top moves down by the hidden amount: offset -100 and top -30 give
        // -70, which puts the row at 0.
        SetOffsetY(offsetY_ - r.Top + (center ? clientHeight / 2 : 0));
        scrolled = true;
    } else if (r.Bottom > clientHeight || center) {
        // Aligns the bottom of the row with the bottom of the window. With offset -100, a window
        // 200 high and a row ending at 230 the new offset is -130.
        std::int64_t offset =
            static_cast<std::int64_t>(offsetY_) + (center ? clientHeight / 2 : clientHeight) - r.Bottom;
        const TScrollStyle bars = scrollBarOptions_->ScrollBars();
        const bool wide = ClientWidth() < static_cast<std::int64_t>(rangeX_);
        const bool horizontalShown =
            (bars == ssHorizontal || bars == ssBoth) && (scrollBarOptions_->AlwaysVisible() || wide);
        if (!useColumns && !horizontalShown && wide) offset -= HorizontalScrollBarHeight();
        SetOffsetY(static_cast<std::int32_t>(offset));
        scrolled = true;
    }
    // Once the tree is gone no member may be read, so this returns a local value before
    // focusedColumn_ is touched.
    if (!alive) return scrolled;
    if (horizontally && ScrollIntoView(focusedColumn_, center)) scrolled = true;
    return scrolled;
}

// Returns true for each valid column while columns are in use, even if it was in view already and
// nothing moved. Here amount is the effective offset, which grows to the right, unlike offsetY_,
// which falls as the tree scrolls down.
bool TBaseVTree::ScrollIntoView(TColumnIndex column, bool center) {
    TVTreeColumns& columns = header_->Columns();
    if (!header_->UseColumns() || !columns.IsValidColumn(column)) return false;
    int left = 0;
    int right = 0;
    columns.GetColumnBounds(column, left, right);
    const int width = right - left;
    const int fixedWidth = columns.GetVisibleFixedWidth();
    const int clientWidth = ClientWidth();
    // The bounds are client coordinates, so adding the current offset gives the place in the
    // content. At offset 0 a column from 500 to 600 in a window 400 wide needs 200. At offset 200
    // a column at 20 behind fixed columns 50 wide needs 170, which brings it to 50.
    std::int64_t amount = effectiveOffsetX_;
    if (center)
        amount = static_cast<std::int64_t>(left) + effectiveOffsetX_ + width / 2 - fixedWidth / 2 - clientWidth / 2;
    else if (left + width > clientWidth)
        amount = static_cast<std::int64_t>(left) + width + effectiveOffsetX_ - clientWidth;
    else if (left < fixedWidth)
        amount = static_cast<std::int64_t>(effectiveOffsetX_) + left - fixedWidth;
    if (amount != effectiveOffsetX_) SetOffsetX(OffsetForEffective(amount));
    return true;
}

PVNode TBaseVTree::TopNode() {
    return GetNodeAt(0, 0);
}

// Subtracting the row's client top moves it to 0: offset -100 and top 60 give -160. The ancestors
// must be open before the rectangle is asked for.
void TBaseVTree::SetTopNode(PVNode node) {
    if (node == nullptr) return;
    ExpandAncestors(node);
    SetOffsetY(offsetY_ - GetDisplayRect(node, header_->MainColumn(), false).Top);
}

// Looks at the last pixel row of the window. The result is null when the rows end higher up, which
// GetMaxColumnWidth takes as no end limit.
PVNode TBaseVTree::BottomNode() {
    return GetNodeAt(0, ClientHeight() - 1);
}

void TBaseVTree::SetBottomNode(PVNode node) {
    if (node == nullptr) return;
    ExpandAncestors(node);
    const cl::TRect r = GetDisplayRect(node, header_->MainColumn(), false);
    // Places the row so that it ends at the window's bottom: offset -100, height 200, top 250 and
    // a node 20 high give -170, so the row runs from 180 to 200.
    const std::int64_t offset =
        static_cast<std::int64_t>(offsetY_) + ClientHeight() - r.Top - static_cast<std::int64_t>(node->NodeHeight);
    ApplyScrollOffset({offsetX_, static_cast<std::int32_t>(offset)}, suoRepaintScrollBars | suoUpdateNDCArea);
}

// Does nothing during an update or before the window exists. The returned rectangle is empty then,
// as it is for a node without a row.
cl::TRect TBaseVTree::InvalidateNode(PVNode node) {
    if (node == nullptr || node == root_ || updateCount_ > 0 || !HandleAllocated()) return {};
    const cl::TRect r = GetDisplayRect(node, NoColumn, false);
    if (!r.IsEmpty()) InvalidateClientRect(r, false);
    return r;
}

void TBaseVTree::InvalidateRowIfShown(PVNode node) {
    if (node == nullptr || node == root_ || updateCount_ > 0 || !HandleAllocated()) return;
    // The rows on screen are few and found from the top one; the rows above
    // a node far down are many, and counting them for every node selected
    // one at a time would make a long selection quadratic. A row that is not
    // on screen needs no painting.
    int top = 0;
    const int bottom = ClientHeight();
    // GetNodeAt sets top to the client top of the first row, which is negative when that row is
    // partly scrolled out. The heights added from there on stay in client coordinates.
    for (PVNode run = GetNodeAt(0, 0, true, top); run != nullptr && top < bottom;
         run = GetNextVisibleNoInit(run, true)) {
        if (run == node) {
            InvalidateNode(node);
            return;
        }
        top += static_cast<int>(EffectiveNodeHeight(run));
    }
}

// Null or the hidden root stands for the whole tree. Nodes are initialised and pending children
// created along the way, because the walk follows the child links and would otherwise miss those
// not yet made.
void TBaseVTree::InvalidateChildren(PVNode node, bool recursive) {
    if (node != nullptr && node != root_) {
        if (!node->States.Contains(vsInitialized)) InitNode(node);
        InvalidateNode(node);
        if (node->States.Contains(vsHasChildren) && node->ChildCount == 0) InitNodeChildren(node);
    }
    // A chain of any depth: the pending subtrees wait on a list, not the stack.
    std::vector<PVNode> pending{node == nullptr ? root_ : node};
    while (!pending.empty()) {
        PVNode parent = pending.back();
        pending.pop_back();
        for (PVNode child = parent->FirstChild; child != nullptr; child = child->NextSibling) {
            if (!child->States.Contains(vsInitialized)) InitNode(child);
            InvalidateNode(child);
            if (recursive) {
                if (child->States.Contains(vsHasChildren) && child->ChildCount == 0) InitNodeChildren(child);
                pending.push_back(child);
            }
        }
    }
}

void TBaseVTree::InvalidateColumn(TColumnIndex column) {
    if (updateCount_ > 0 || !HandleAllocated() || !header_->Columns().IsValidColumn(column)) return;
    int left = 0;
    int right = 0;
    header_->Columns().GetColumnBounds(column, left, right);
    InvalidateClientRect({std::max(left, 0), 0, std::min(right, ClientWidth()), ClientHeight()}, false);
}

// Repaints from the node down to the window's end, for changes that move the rows after it. Null
// or the hidden root repaints everything; a node that is uninitialised or cannot be seen causes no
// painting.
void TBaseVTree::InvalidateToBottom(PVNode node) {
    if (updateCount_ > 0 || !HandleAllocated()) return;
    if (node == nullptr || node == root_) {
        Invalidate();
        return;
    }
    if (!node->States.Contains(vsInitialized) || !IsNodeFullyVisible(node)) return;
    cl::TRect r = GetDisplayRect(node, NoColumn, false);
    // With children drawn above their parent the block begins higher than the node's own row. A
    // total height of 100 and a node height of 20 raise the top by 80.
    if (options_->PaintOptions().Contains(toChildrenAbove) && node->States.Contains(vsExpanded))
        r.Top -= static_cast<std::int32_t>(node->TotalHeight - node->NodeHeight);
    // A change above the window moves every row in it.
    if (r.Top < ClientHeight()) {
        r.Top = std::max(r.Top, 0);
        r.Bottom = ClientHeight();
        InvalidateClientRect(r, false);
    }
}

// Redraws at once through RedrawNow and, unlike InvalidateNode, does not look at updateCount_.
void TBaseVTree::RepaintNode(PVNode node) {
    if (node == nullptr || node == root_ || !HandleAllocated()) return;
    RedrawNow(GetDisplayRect(node, NoColumn, false));
}

// Measures row by row and keeps the widest. If an operation is already cancelled, it answers with
// the present width, or 0 for an invalid column. If it is cancelled midway, the widest row so far
// is the result.
int TBaseVTree::GetMaxColumnWidth(TColumnIndex column, bool useSmartColumnWidth) {
    const bool validColumn = header_->Columns().IsValidColumn(column);
    if (OperationCanceled()) return validColumn ? header_->Columns()[column].Width() : 0;
    BeginOperation();
    // The guard balances BeginOperation on every way out, including an exception from a handler.
    const auto endOperation = cl::MakeScopeGuard([this] { EndOperation(); });
    TreeCallOutLast(OnBeforeGetMaxColumnWidth, *header_, column, useSmartColumnWidth);

    PVNode run = nullptr;
    PVNode stop = nullptr;
    if (useSmartColumnWidth) {
        run = TopNode();
        stop = BottomNode();
        // The smart width measures just the rows in the window. The loop stops before stop, so it
        // is moved one row past the bottom node to have that one measured too.
        if (stop != nullptr) stop = GetNextVisible(stop, true);
    } else {
        run = GetFirstVisible(nullptr, true);
    }
    const bool mainColumn = column == header_->MainColumn();
    const bool fixedIndent = options_->PaintOptions().Contains(toFixedIndent);
    const int rootLevels = options_->PaintOptions().Contains(toShowRoot) ? 1 : 0;
    std::int64_t widest = 0;
    while (run != nullptr && run != stop && !OperationCanceled()) {
        std::int64_t indentation = 0;
        // Indentation belongs to the main column alone. With an indent of 18 and the root level
        // shown, a node at level 2 takes 54, while fixed indent makes it 18 at every level.
        if (mainColumn)
            indentation = fixedIndent ? indent_ : (static_cast<std::int64_t>(GetNodeLevel(run)) + rootLevels) * indent_;
        widest = std::max(widest, indentation + margin_ + CellImagesWidth(run, column, mainColumn) +
                                      NodeContentWidth(run, column) + CellContentMarginWidth(run, column));
        run = GetNextVisible(run, true);
    }
    if (options_->PaintOptions().Contains(toShowVertGridLines)) ++widest;
    int result = static_cast<int>(std::min<std::int64_t>(widest, INT32_MAX));
    TreeCallOutLast(OnAfterGetMaxColumnWidth, *header_, column, result);
    return result;
}

} // namespace tv
