// The tree's answers to its window: the styles it asks for, creation and
// destruction, timers, themes, the header's place in the non-client area and
// the platform tree-view messages, plus the properties that re-create or
// rescale the window.
#include "treeview/core/TBaseVTree.h"

#include "classlib/core/ScopeGuard.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"

#include <algorithm>
#include <cstdint>

namespace tv {

namespace {

// The codes of the platform's get-next-item message.
constexpr int gnRoot = 0;
constexpr int gnNext = 1;
constexpr int gnPrevious = 2;
constexpr int gnParent = 3;
constexpr int gnChild = 4;
constexpr int gnFirstVisible = 5;
constexpr int gnNextVisible = 6;
constexpr int gnPreviousVisible = 7;
constexpr int gnDropHilite = 8;
constexpr int gnCaret = 9;
constexpr int gnLastVisible = 10;

std::int64_t ScaledBy(std::int64_t value, int m, int d) {
    return (value * m + d / 2) / d;
}

} // namespace

TVTWindowStyle TBaseVTree::TreeWindowStyle() {
    TVTWindowStyle style;
    const TScrollStyle bars = scrollBarOptions_->ScrollBars();
    style.HorizontalBar = bars == ssHorizontal || bars == ssBoth;
    style.VerticalBar = bars == ssVertical || bars == ssBoth;
    style.FullRepaintOnResize = options_->MiscOptions().Contains(toFullRepaintOnResize);
    style.SingleBorder = borderStyle_ == bsSingle;
    return style;
}

void TBaseVTree::TreeWindowCreating(bool creating) {
    if (creating)
        DoStateChange({tsWindowCreating});
    else
        DoStateChange({}, {tsWindowCreating});
}

void TBaseVTree::TreeWindowCreationFailed() {
    QuietScope quiet;
    DoStateChange({}, {tsWindowCreating});
}

void TBaseVTree::TreeThemeChanged() {
    if (ThemesActive() && options_->PaintOptions().Contains(toThemeAware))
        DoStateChange({tsUseThemes});
    else
        DoStateChange({}, {tsUseThemes});
}

void TBaseVTree::TreeColorChanged() {
    if (!IsLoading() && HandleAllocated()) Invalidate();
}

void TBaseVTree::TreeFontChanged(const TVTHeaderFont& font) {
    if (!IsLoading() && HandleAllocated()) Invalidate();
    header_->ParentFontChanged(font);
}

void TBaseVTree::TreeBiDiModeChanged() {
    const std::int64_t effective = UseRightToLeftReading()
                                       ? static_cast<std::int64_t>(rangeX_) + offsetX_ - ClientWidth()
                                       : -static_cast<std::int64_t>(offsetX_);
    effectiveOffsetX_ = static_cast<std::int32_t>(std::max<std::int64_t>(effective, 0));
    if (options_->AutoOptions().Contains(toAutoBidiColumnOrdering))
        header_->Columns().ReorderColumns(UseRightToLeftReading());
    if (header_->Options().Contains(hoVisible)) RedrawTreeFrame();
}

void TBaseVTree::TreeWindowCreated() {
    TreeThemeChanged();
    if (options_->PaintOptions().Contains(toUseExplorerTheme)) UseExplorerTheme();
    if (header_->Options().Contains(hoAutoResize)) header_->Columns().AdjustAutoSize(InvalidColumn, true);
    RecomputeScrollRanges();
    UpdateScrollBars(true);
    // The width the spring columns grow or shrink from, once the scroll bars
    // the window was made with are settled.
    header_->UpdateSpringColumns();
    RecalcHeaderRect();
    // A cache built before there was a window never reached the tree.
    if (states_.Contains(tsValidationNeeded)) QueueCacheValidation();
}

void TBaseVTree::TreeWindowDestroying() {
    StopCacheValidation();
    StopTreeTimer(ChangeTimer);
    StopTreeTimer(StructureChangeTimer);
}

void TBaseVTree::TreeTimerFired(int id) {
    HandleTreeTimer(id);
}

void TBaseVTree::SetTreeTimer(int id, std::uint32_t interval) {
    SetTreeWindowTimer(id, interval);
}

void TBaseVTree::StopTreeTimer(int id) {
    KillTreeWindowTimer(id);
}

int TBaseVTree::TreeHeaderHeight() {
    return header_->Options().Contains(hoVisible) ? header_->Height() : 0;
}

bool TBaseVTree::TreePointInHeader(cl::TPoint point) {
    return header_->Options().Contains(hoVisible) && headerRect_.Contains(point);
}

void* TBaseVTree::TreeNextItem(int code, void* item) {
    auto node = static_cast<PVNode>(item);
    switch (code) {
    case gnRoot:
        return GetFirst();
    case gnDropHilite:
        return dropTargetNode_;
    case gnCaret:
        return focusedNode_;
    case gnFirstVisible:
        return GetFirstVisible(nullptr, true);
    case gnLastVisible:
        return GetLastVisible(nullptr, true);
    default:
        break;
    }
    if (node == nullptr) return nullptr;
    switch (code) {
    case gnNext:
        return GetNextSibling(node);
    case gnPrevious:
        return GetPreviousSibling(node);
    case gnParent:
        return node->Parent == root_ ? nullptr : node->Parent;
    case gnChild:
        return GetFirstChild(node);
    case gnNextVisible:
        return GetNextVisible(node, true);
    case gnPreviousVisible:
        return GetPreviousVisible(node, true);
    default:
        return nullptr;
    }
}

bool TBaseVTree::TreeItemRect(void* item, bool textOnly, cl::TRect& rect) {
    auto node = static_cast<PVNode>(item);
    if (node == nullptr || node == root_ || !IsNodeFullyVisible(node)) return false;
    rect = GetDisplayRect(node, NoColumn, textOnly);
    return true;
}

bool TBaseVTree::TreeItemFacts(void* item, TVTItemFacts& facts) {
    auto node = static_cast<PVNode>(item);
    if (node == nullptr) return false;
    facts.ChildCount = node->ChildCount;
    std::uint32_t state = 0;
    if (node == focusedNode_) state |= 1;
    if (node->States.Contains(vsSelected)) state |= 2;
    if (node->States.Contains(vsCutOrCopy)) state |= 4;
    if (node == dropTargetNode_) state |= 8;
    if (node->States.Contains(vsExpanded)) state |= 32;
    facts.State = state;
    cl::TRect r;
    GetTextInfo(node, NoColumn, r, facts.Text);
    return true;
}

void TBaseVTree::GetTextInfo(PVNode, TColumnIndex, cl::TRect& r, cl::ustring& text) {
    r = {};
    text.clear();
}

void TBaseVTree::SetBorderStyle(TVTBorderStyle value) {
    if (value == borderStyle_) return;
    borderStyle_ = value;
    RecreateTreeWindow();
}

void TBaseVTree::PaintOptionsChanged(TVTPaintOptions changed) {
    if (HandleAllocated() && changed.Contains(toThemeAware)) {
        TreeThemeChanged();
        RedrawTreeFrame();
    }
    if (HandleAllocated() && changed.Contains(toUseExplorerTheme))
        UseExplorerTheme(options_->PaintOptions().Contains(toUseExplorerTheme));
    if (Loading()) return;
    // Root lines, indents and grid lines change the width a row takes.
    if (HandleAllocated()) UpdateHorizontalScrollBar(true);
    Invalidate();
}

void TBaseVTree::MiscOptionsChanged(TVTMiscOptions changed) {
    if (Loading()) return;
    if (changed.Contains(toCheckSupport)) {
        // Check boxes stand before the text: the row widths change with them.
        if (HandleAllocated()) UpdateHorizontalScrollBar(true);
        Invalidate();
    }
    // The redraw on resize is a style of the window class.
    if (changed.Contains(toFullRepaintOnResize) && HandleAllocated()) RecreateTreeWindow();
}

void TBaseVTree::ScrollBarsChanged() {
    // The bars are window styles: the window is made again with them.
    if (!HandleAllocated()) return;
    RecreateTreeWindow();
    UpdateScrollBars(true);
}

void TBaseVTree::ChangeScale(int m, int d) {
    if (m == d || d == 0 || !options_->AutoOptions().Contains(toAutoChangeScale)) return;
    if (IsLoading() && !states_.Contains(tsNeedScale)) return;
    SetDefaultNodeHeight(static_cast<std::uint32_t>(ScaledBy(defaultNodeHeight_, m, d)));
    header_->ScaleHeaderFont(m, d);
    header_->SetHeight(static_cast<int>(ScaledBy(header_->Height(), m, d)));
}

void TBaseVTree::SetMargin(int value) {
    if (value == margin_) return;
    margin_ = value;
    if (HandleAllocated() && !IsLoading()) Invalidate();
}

void TBaseVTree::SetTextMargin(int value) {
    if (value == textMargin_) return;
    textMargin_ = value;
    if (!IsLoading()) Invalidate();
}

void TBaseVTree::Loaded() {
    TVTControlBase::Loaded();
    if (states_.Contains(tsNeedRootCountUpdate) && root_->ChildCount > 0) {
        DoStateChange({}, {tsNeedRootCountUpdate});
        // The stored count is made also for a read-only tree.
        const TVTMiscOptions misc = options_->MiscOptions();
        TVTMiscOptions writable = misc;
        writable.Exclude(toReadOnly);
        options_->SetMiscOptions(writable);
        const auto restore = cl::MakeScopeGuard([this, misc] { options_->SetMiscOptions(misc); });
        const std::uint32_t count = root_->ChildCount;
        root_->ChildCount = 0;
        SetRootNodeCount(count);
    }
    header_->ClampMainColumn();
    if (options_->AutoOptions().Contains(toAutoBidiColumnOrdering))
        header_->Columns().ReorderColumns(UseRightToLeftReading());
    RecalcHeaderRect();
    if (header_->Options().Contains(hoAutoResize)) header_->Columns().AdjustAutoSize(InvalidColumn, true);
}

void TBaseVTree::RecalcHeaderRect() {
    // The header sits in the non-client area, right above the client, and
    // spans the window inside its border, over the vertical scroll bar too:
    // the strip above the bar is the header's to paint, and left to no one it
    // keeps what showed there before the bar came, such as a column's title.
    // Client and bar together are as wide as the client without the bar, so
    // the rectangle holds whether the bar came or went since it was made.
    const int height = TreeHeaderHeight();
    const cl::TPoint client = TreeClientOffset();
    const int top = std::max(client.Y - height, 0);
    headerRect_ = {client.X, top, client.X + ClientWidth(), top + height};
    const cl::TRect bar = TreeVerticalScrollBarRect();
    if (!bar.IsEmpty()) {
        headerRect_.Left = std::min(headerRect_.Left, bar.Left);
        headerRect_.Right = std::max(headerRect_.Right, bar.Right);
    }
    if (headerRect_.IsEmpty()) headerRect_ = {};
}

} // namespace tv
