// Scroll offsets, ranges and the scroll bars that mirror them. Every scroll
// goes through ApplyScrollOffset, which clamps the offsets to the content.
#include "treeview/core/TBaseVTree.h"

#include "classlib/core/ScopeGuard.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace tv {

namespace {

// Sums of offsets, ranges and client sizes are formed in 64 bits and narrowed here, so a value
// outside the 32-bit range stops at the nearest limit instead of wrapping to the other sign.
std::int32_t ClampToInt(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool HasHorizontalBar(TScrollStyle style) {
    return style == ssHorizontal || style == ssBoth;
}

bool HasVerticalBar(TScrollStyle style) {
    return style == ssVertical || style == ssBoth;
}

} // namespace

// The current Y goes through the clamp as well, so an offset left outside a range that has since
// shrunk is corrected by the same call.
void TBaseVTree::SetOffsetX(std::int32_t value) {
    ApplyScrollOffset({value, offsetY_}, DefaultScrollUpdateFlags);
}

void TBaseVTree::SetOffsetY(std::int32_t value) {
    ApplyScrollOffset({offsetX_, value}, DefaultScrollUpdateFlags);
}

void TBaseVTree::SetOffsetXY(cl::TPoint value) {
    ApplyScrollOffset(value, DefaultScrollUpdateFlags);
}

// Offsets run from 0 down to client size minus range. With a client 300 wide and a range of 1000,
// a wish of -900 becomes -700 and a wish of 50 becomes 0. The return value tells whether either
// offset changed after the clamping, not whether the wish was met in full.
bool TBaseVTree::ApplyScrollOffset(cl::TPoint value, std::uint32_t flags, const cl::TRect* clipRect) {
    const std::int64_t clientWidth = ClientWidth();
    const std::int64_t clientHeight = ClientHeight();
    // The lower bound first: content smaller than the window scrolls to 0.
    const std::int32_t x = ClampToInt(
        std::min<std::int64_t>(std::max<std::int64_t>(value.X, clientWidth - static_cast<std::int64_t>(rangeX_)), 0));
    const std::int32_t y = ClampToInt(
        std::min<std::int64_t>(std::max<std::int64_t>(value.Y, clientHeight - static_cast<std::int64_t>(rangeY_)), 0));
    // Right to left, a smaller offset shows more of the content's left: the
    // picture moves the other way.
    const std::int32_t deltaX = UseRightToLeftReading() ? offsetX_ - x : x - offsetX_;
    const std::int32_t deltaY = y - offsetY_;
    // This exit also ends the circle with the scroll bar updates: they finish by setting the
    // offset again, and that second call finds nothing left to move.
    if (deltaX == 0 && deltaY == 0) return false;
    // The new offsets must be stored before the bars are updated below, because the bar updates
    // take their positions from these fields.
    offsetX_ = x;
    offsetY_ = y;
    effectiveOffsetX_ = EffectiveOffsetFor(offsetX_);
    ScrollOffsetChanging();
    // During an update, or without a window, the offsets still change and the event at the end is
    // still raised; moving pixels and updating the bars are left out.
    if (updateCount_ == 0 && HandleAllocated()) {
        const bool libDragging = states_.Contains(tsLibDragging);
        if (libDragging) ShowLibDragImage(false);
        // The client area is scrolled here when MoveChildWindows returns false; a true result
        // skips the scrolling altogether.
        if ((flags & suoScrollClientArea) != 0 && !states_.Contains(tsToggling) && !MoveChildWindows(deltaX, deltaY)) {
            const int fixedWidth = header_->UseColumns() ? header_->Columns().GetVisibleFixedWidth() : 0;
            // With fixed columns the two directions need separate passes: the horizontal one is
            // limited to the area right of the fixed columns, while the vertical one takes the
            // fixed columns along and uses the caller's clip rectangle.
            if (deltaX != 0 && fixedWidth > 0) {
                // Fixed columns stay where they are.
                const cl::TRect scrolling{fixedWidth, 0, static_cast<std::int32_t>(clientWidth),
                                          static_cast<std::int32_t>(clientHeight)};
                ScrollTreeClient(deltaX, 0, &scrolling);
                if (deltaY != 0) ScrollTreeClient(0, deltaY, clipRect);
            } else {
                ScrollTreeClient(deltaX, deltaY, clipRect);
            }
        }
        if ((flags & suoUpdateNDCArea) != 0) {
            const bool repaintBars = (flags & suoRepaintScrollBars) != 0;
            if (deltaX != 0) {
                if ((flags & suoRepaintHeader) != 0 && header_->Options().Contains(hoVisible)) RedrawTreeFrame();
                // While tsSizing is set, TreeWindowResized brings both bars up to date itself once
                // the columns have their new widths.
                if (!states_.Contains(tsSizing) && HasHorizontalBar(scrollBarOptions_->ScrollBars()))
                    UpdateHorizontalScrollBar(repaintBars);
            }
            // A thumb being dragged is not repositioned under the user's hand; scEndScroll clears
            // tsThumbTracking and then refreshes the bars.
            if (deltaY != 0 && !states_.Contains(tsThumbTracking) && !states_.Contains(tsSizing)) {
                UpdateVerticalScrollBar(repaintBars);
                // Without columns the horizontal range is the widest row in view, so a vertical
                // scroll that brings other rows into view can change it.
                if (!header_->UseColumns() && !states_.Contains(tsDrawSelecting))
                    UpdateHorizontalScrollBar(repaintBars);
            }
        }
        if (libDragging) ShowLibDragImage(true);
    }
    TrackHotNodeAfterScroll();
    DoScroll(deltaX, deltaY);
    return true;
}

// Turns an offset into a bar position. Left to right this is the negated offset. Right to left,
// with a range of 1000 and a client of 300, offset 0 gives 700, the far right, and offset -200
// gives 500.
std::int32_t TBaseVTree::EffectiveOffsetFor(std::int32_t offsetX) {
    if (!UseRightToLeftReading()) return -offsetX;
    return ClampToInt(static_cast<std::int64_t>(rangeX_) + offsetX - ClientWidth());
}

// The inverse of EffectiveOffsetFor, valid for the same range and client width: right to left,
// position 500 with range 1000 and client 300 gives 300 + 500 - 1000 = -200.
std::int32_t TBaseVTree::OffsetForEffective(std::int64_t position) {
    if (!UseRightToLeftReading()) return ClampToInt(-position);
    return ClampToInt(static_cast<std::int64_t>(ClientWidth()) + position - rangeX_);
}

void TBaseVTree::DoScroll(int deltaX, int deltaY) {
    TreeCallOutLast(OnScroll, *this, deltaX, deltaY);
}

void TBaseVTree::DoShowScrollbar(TVTScrollBar bar, bool show) {
    ShowTreeScrollBar(bar, show);
    TreeCallOutLast(OnShowScrollbar, *this, bar, show);
}

void TBaseVTree::UpdateScrollBars(bool doRepaint) {
    if (!HandleAllocated()) return;
    // The vertical bar goes first, so that the horizontal update reads the client width with the
    // vertical bar already shown or hidden.
    UpdateVerticalScrollBar(doRepaint);
    UpdateHorizontalScrollBar(doRepaint);
}

void TBaseVTree::RefreshHeldScrollBars() {
    // The flag is cleared before the update runs, so one release catches up once however many
    // updates were held back. While the bars are still held, the flag is left untouched.
    if (!scrollBarsHeld_ && std::exchange(scrollBarsBehind_, false)) UpdateScrollBars(true);
}

void TBaseVTree::UpdateVerticalScrollBar(bool doRepaint) {
    if (root_->TotalHeight < defaultNodeHeight_) root_->TotalHeight = defaultNodeHeight_;
    // The root's total height includes its own row, which is not content. A total of 518 with a
    // root row of 18 and a bottom space of 10 gives a range of 510.
    rangeY_ = root_->TotalHeight + bottomSpace_ - root_->NodeHeight;
    // The range above is refreshed even when the bar is not, since ApplyScrollOffset clamps
    // against it.
    if (states_.Contains(tsUpdating) || !HandleAllocated()) return;
    if (scrollBarsHeld_) {
        scrollBarsBehind_ = true;
        return;
    }
    if (!HasVerticalBar(scrollBarOptions_->ScrollBars())) {
        DoShowScrollbar(TVTScrollBar::sbVertical, false);
        // Without a bar to read a position from, setting the same offset again is what fits it to
        // the new range.
        SetOffsetY(offsetY_);
        return;
    }
    const int clientHeight = ClientHeight();
    if (clientHeight < static_cast<std::int64_t>(rangeY_) || scrollBarOptions_->AlwaysVisible()) {
        TVTScrollBarInfo info;
        info.Max = ClampToInt(rangeY_);
        info.Pos = -offsetY_;
        // One more than the client: the last pixel row is reachable, not one beyond.
        info.Page = std::max(0, clientHeight + 1);
        info.DisableNoScroll = scrollBarOptions_->AlwaysVisible();
        DoShowScrollbar(TVTScrollBar::sbVertical, true);
        SetTreeScrollBar(TVTScrollBar::sbVertical, info, doRepaint);
    } else {
        SetTreeScrollBar(TVTScrollBar::sbVertical, {}, false);
        DoShowScrollbar(TVTScrollBar::sbVertical, false);
    }
    // The position is read back from the bar rather than taken from the value just sent, so the
    // offset follows what the bar holds after its new range and page have been applied.
    SetOffsetY(-TreeScrollBarInfo(TVTScrollBar::sbVertical).Pos);
}

void TBaseVTree::UpdateHorizontalScrollBar(bool doRepaint) {
    rangeX_ = header_->UseColumns() ? static_cast<std::uint32_t>(std::max(header_->Columns().TotalWidth(), 0))
                                    : WidestVisibleExtent();
    if (states_.Contains(tsUpdating) || !HandleAllocated()) return;
    // Right to left the position depends on the range, so a new range moves it even when the
    // offset stays the same.
    effectiveOffsetX_ = EffectiveOffsetFor(offsetX_);
    if (scrollBarsHeld_) {
        scrollBarsBehind_ = true;
        return;
    }
    // Stays the current offset when there is no horizontal bar; the call at the end then just
    // clamps it to the new range.
    std::int32_t newOffsetX = offsetX_;
    if (HasHorizontalBar(scrollBarOptions_->ScrollBars())) {
        const int clientWidth = ClientWidth();
        if (clientWidth < static_cast<std::int64_t>(rangeX_) || scrollBarOptions_->AlwaysVisible()) {
            TVTScrollBarInfo info;
            info.Max = ClampToInt(rangeX_);
            info.Pos = effectiveOffsetX_;
            info.Page = std::max(0, clientWidth + 1);
            info.DisableNoScroll = scrollBarOptions_->AlwaysVisible();
            DoShowScrollbar(TVTScrollBar::sbHorizontal, true);
            SetTreeScrollBar(TVTScrollBar::sbHorizontal, info, doRepaint);
        } else {
            SetTreeScrollBar(TVTScrollBar::sbHorizontal, {}, false);
            DoShowScrollbar(TVTScrollBar::sbHorizontal, false);
        }
        effectiveOffsetX_ = TreeScrollBarInfo(TVTScrollBar::sbHorizontal).Pos;
        newOffsetX = OffsetForEffective(effectiveOffsetX_);
    } else {
        DoShowScrollbar(TVTScrollBar::sbHorizontal, false);
    }
    SetOffsetX(newOffsetX);
}

// Gives the empty space left of the columns when they are narrower than the header. With a client
// of 300, a bar of 17 and a range of 200 the header is 317 wide and the result is 117, or 100 with
// the bar excluded. Columns that leave less than the bar's width free start from 0.
int TBaseVTree::RightToLeftScrollOffset(bool excludeScrollBar) {
    const bool verticalShows =
        ClientHeight() < static_cast<std::int64_t>(rangeY_) && HasVerticalBar(scrollBarOptions_->ScrollBars());
    const int barWidth = verticalShows ? VerticalScrollBarWidth() : 0;
    // The header spans the client area and the vertical bar, inside the
    // border: the columns end at its far edge.
    const std::int64_t headerWidth = static_cast<std::int64_t>(ClientWidth()) + barWidth;
    int result = 0;
    if (headerWidth - static_cast<std::int64_t>(rangeX_) >= barWidth)
        result = ClampToInt(headerWidth - static_cast<std::int64_t>(rangeX_));
    if (excludeScrollBar && verticalShows) result -= barWidth;
    return result;
}

std::uint32_t TBaseVTree::WidestVisibleExtent() {
    // Only rows on a screen count, and without a window there is none.
    if (!HandleAllocated()) return 0;
    int nodeTop = 0;
    PVNode run = GetNodeAt(0, 0, true, nodeTop);
    if (run == nullptr) return 0;
    const bool showRoot = options_->PaintOptions().Contains(toShowRoot);
    // The left edge of the row's content: level 2 with an indent of 18 gives 36, or 54 when the
    // root is shown and adds a step. Further down it is adjusted by level differences, so the
    // level is not worked out anew for each row.
    std::int64_t x = (static_cast<std::int64_t>(GetNodeLevel(run)) + (showRoot ? 1 : 0)) * indent_;
    std::int64_t widest = 0;
    std::int64_t bottom = nodeTop;
    while (run != nullptr) {
        // Check box and images stand before the text on the row.
        widest = std::max(widest, x + CellImagesWidth(run, NoColumn, true) + NodeContentWidth(run, NoColumn));
        // The row is measured before this test, so one that reaches past the lower edge still
        // counts towards the width.
        bottom += EffectiveNodeHeight(run);
        if (bottom > Height()) break;
        PVNode next = GetNextVisible(run, true);
        if (next != nullptr) x += static_cast<std::int64_t>(LevelDifference(run, next)) * indent_;
        run = next;
    }
    return static_cast<std::uint32_t>(std::max<std::int64_t>(widest + margin_, 0));
}

void TBaseVTree::TreeScrolled(TVTScrollBar bar, int code) {
    if (bar == TVTScrollBar::sbVertical)
        HandleVerticalScroll(code);
    else
        HandleHorizontalScroll(code);
}

// Offsets grow more negative towards the end of the content, so moving up adds and moving down
// subtracts. Steps that overshoot are left to the clamp in ApplyScrollOffset.
void TBaseVTree::HandleVerticalScroll(int code) {
    const std::int64_t increment = scrollBarOptions_->VerticalIncrement();
    switch (static_cast<TVTScrollCode>(code)) {
    case scLineUp:
        SetOffsetY(ClampToInt(offsetY_ + increment));
        break;
    case scLineDown:
        SetOffsetY(ClampToInt(offsetY_ - increment));
        break;
    case scPageUp:
        SetOffsetY(ClampToInt(static_cast<std::int64_t>(offsetY_) + ClientHeight()));
        break;
    case scPageDown:
        SetOffsetY(ClampToInt(static_cast<std::int64_t>(offsetY_) - ClientHeight()));
        break;
    case scThumbPosition:
    case scThumbTrack:
        // The state must be set before the offset, or ApplyScrollOffset would update the vertical
        // bar in the middle of the drag.
        DoStateChange({tsThumbTracking});
        SetOffsetY(-TreeScrollBarInfo(TVTScrollBar::sbVertical).TrackPos);
        break;
    case scTop:
        SetOffsetY(0);
        break;
    case scBottom:
        // Aims beyond the end on purpose and relies on the clamp: with a range of 1000 and a
        // client of 300 the offset ends at -700.
        SetOffsetY(ClampToInt(-static_cast<std::int64_t>(root_->TotalHeight)));
        break;
    case scEndScroll:
        // Cleared before the bars are refreshed, so that an offset corrected by that refresh can
        // update the vertical bar again.
        DoStateChange({}, {tsThumbTracking});
        UpdateScrollBars(true);
        RedrawTreeFrame();
        break;
    default:
        break;
    }
}

void TBaseVTree::HandleHorizontalScroll(int code) {
    // Right to left the bar's left end shows the content's left end, where
    // the offset is smallest: line and page steps go the other way.
    const bool rightToLeft = UseRightToLeftReading();
    const std::int64_t factor = rightToLeft ? -1 : 1;
    const std::int64_t increment = factor * scrollBarOptions_->HorizontalIncrement();
    const int fixedWidth = header_->UseColumns() ? header_->Columns().GetVisibleFixedWidth() : 0;
    // Fixed columns do not scroll, so a page is just the part beside them: a client of 300 with 80
    // fixed moves by 220.
    const std::int64_t page = factor * (static_cast<std::int64_t>(ClientWidth()) - fixedWidth);
    switch (static_cast<TVTScrollCode>(code)) {
    case scLineUp:
        SetOffsetX(ClampToInt(offsetX_ + increment));
        break;
    case scLineDown:
        SetOffsetX(ClampToInt(offsetX_ - increment));
        break;
    case scPageUp:
        SetOffsetX(ClampToInt(offsetX_ + page));
        break;
    case scPageDown:
        SetOffsetX(ClampToInt(offsetX_ - page));
        break;
    case scThumbPosition:
    case scThumbTrack: {
        DoStateChange({tsThumbTracking});
        const std::int64_t track = TreeScrollBarInfo(TVTScrollBar::sbHorizontal).TrackPos;
        // The thumb position has to be converted, as right to left it is not the negated offset.
        SetOffsetX(OffsetForEffective(track));
        break;
    }
    case scTop:
        SetOffsetX(0);
        break;
    case scBottom:
        SetOffsetX(ClampToInt(-static_cast<std::int64_t>(rangeX_)));
        break;
    case scEndScroll:
        DoStateChange({}, {tsThumbTracking});
        UpdateHorizontalScrollBar(false);
        break;
    default:
        break;
    }
}

void TBaseVTree::TreeWindowResized() {
    // Setting tsSizing below makes a nested resize return here, and a client less than one pixel
    // high has nothing to lay out.
    if (!HandleAllocated() || states_.Contains(tsSizing) || states_.Contains(tsWindowCreating) || ClientHeight() < 1)
        return;
    DoStateChange({tsSizing});
    {
        // Clears the state if anything below throws, without letting the state change raise a
        // further error on the way out. The normal path dismisses the guard and clears the state
        // itself.
        auto leaveQuietly = cl::MakeScopeGuard([this] {
            QuietScope quiet;
            DoStateChange({}, {tsSizing});
        });
        // A size change the rescaling itself brought about (a taller header
        // makes the client smaller) is the rescaling's own to finish.
        if (!header_->States().Contains(hsScaling)) header_->RescaleFixedArea();
        // The spring columns settle before the bars are updated, because the horizontal range is
        // the total column width.
        header_->UpdateSpringColumns();
        UpdateScrollBars(true);
        leaveQuietly.Dismiss();
    }
    DoStateChange({}, {tsSizing});
}

} // namespace tv
