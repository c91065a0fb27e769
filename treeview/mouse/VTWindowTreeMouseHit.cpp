// Where inside a row the mouse is, and what follows it there: the hot node,
// the cursor, and what leaving the window forgets.
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/tree/TVTNodeWatch.h"
#include "treeview/tree/TVTWindowTree.h"

namespace tv {

// The base class finds the row and column; this override turns x into a position inside the cell
// and adds which part of the row lies there. Without hiOnItem there is no row to refine, so the
// node is not touched.
void TVTWindowTree::GetHitTestInfoAt(int x, int y, bool relative, THitInfo& hitInfo) {
    TBaseVTree::GetHitTestInfoAt(x, y, relative, hitInfo);
    if (!hitInfo.HitPositions.Contains(hiOnItem)) return;
    int cellX = x;
    // Without a valid column the row is one cell, as wide as the content but at least as wide as
    // the window.
    int right = std::max(ClientWidth(), static_cast<int>(RangeX()));
    TAlignment alignment = taLeftJustify;
    bool rightToLeft = false;
    const TVTreeColumns& columns = Header().Columns();
    if (columns.IsValidColumn(hitInfo.HitColumn)) {
        int left = 0;
        int columnRight = 0;
        columns.GetColumnAndBounds({x, y}, left, columnRight, relative);
        // From here on 0 is the cell's left edge: for a column from 100 to 250, x = 130 gives
        // cellX = 30 and right = 150.
        cellX = x - left;
        right = columnRight - left;
        alignment = columns[hitInfo.HitColumn].Alignment();
        rightToLeft = columns[hitInfo.HitColumn].BiDiMode() != bdLeftToRight;
    } else if (relative) {
        // A relative x is a client position, so the horizontal scroll offset is added to get the
        // position in the content.
        cellX = x + EffectiveOffsetX();
    }
    if (rightToLeft)
        HitPositionRightToLeft(hitInfo, cellX, right, alignment);
    else
        HitPositionLeftToRight(hitInfo, cellX, right, alignment);
}

// Width of the tree lines and button area before the content, which exists in the main column
// alone. With Indent 18, level 2 and toShowRoot the result is 36 + 18 = 54; with toFixedIndent the
// level is ignored and it is 18 + 18 = 36.
int TVTWindowTree::HitIndentOf(PVNode node, bool main) {
    if (!main) return 0;
    const int indent = static_cast<int>(Indent());
    const TVTPaintOptions paint = TreeOptions().PaintOptions();
    int result = paint.Contains(toFixedIndent) ? indent : indent * static_cast<int>(GetNodeLevel(node));
    if (paint.Contains(toShowRoot)) result += indent;
    return result;
}

// Returns 0 unless check support is on, an image list is set and the node has a check type, so
// callers can add it without asking. The 2 is the gap after the image: a 16 pixel image takes 18.
// ProcessRubberBand uses the same value to place the text.
int TVTWindowTree::CheckImageWidthFor(PVNode node) {
    const cl::TCustomImageList* checks = CheckImages();
    if (!TreeOptions().MiscOptions().Contains(toCheckSupport) || checks == nullptr || node->CheckType == ctNone)
        return 0;
    return checks->Width() + 2;
}

// A missing list counts as width 0, which the callers take as "no image of this kind".
int TVTWindowTree::ImageWidth(bool stateImage) {
    const cl::TCustomImageList* list = stateImage ? StateImages() : Images();
    return list != nullptr ? list->Width() : 0;
}

int TVTWindowTree::ButtonBitmapWidth() {
    // Painting makes the button bitmaps when it first needs them.
    EnsurePaintResources();
    return PlusBitmap().Width();
}

// Walks from the left edge over the indent, check box, state image, normal image and text. indent
// is the right edge of the part under test, so the first part with x below it is the hit, and the
// order of the tests must follow the order on the screen.
void TVTWindowTree::HitPositionLeftToRight(THitInfo& hitInfo, int x, int right, TAlignment alignment) {
    PVNode node = hitInfo.HitNode;
    const TColumnIndex column = hitInfo.HitColumn;
    const bool main = column == Header().MainColumn();
    THitPositions& positions = hitInfo.HitPositions;
    int indent = HitIndentOf(node, main);
    if (x < indent) {
        // Both flags can be set together. With an edge of 54, Indent 18 and a 9 pixel button, x
        // from 36 sets hiOnItemButton and x from 45 sets hiOnItemButtonExact as well.
        if (TreeOptions().PaintOptions().Contains(toShowButtons) && node->States.Contains(vsHasChildren)) {
            if (x >= indent - static_cast<int>(Indent())) positions.Include(hiOnItemButton);
            if (x >= indent - ButtonBitmapWidth()) positions.Include(hiOnItemButtonExact);
        }
        return;
    }
    // In report mode the other columns keep just the positions the base class reported; label and
    // images are not looked for.
    if (!main && TreeOptions().MiscOptions().Contains(toReportMode)) return;
    indent += Margin();
    if (main) {
        indent += CheckImageWidthFor(node);
        // The assignment replaces what the base class had set, so over the margin and check box no
        // other flag survives. For a node without a check type the margin gives plain hiOnItem.
        if (x < indent) {
            positions = {hiOnItem};
            if (node->CheckType != ctNone) positions.Include(hiOnItemCheckbox);
            return;
        }
    }
    for (const bool stateImage : {true, false}) {
        // An image that is not there takes no room, so the edge must not move for it.
        if (ImageWidth(stateImage) == 0 || !NodeHasImage(node, stateImage ? ikState : ikNormal, column)) continue;
        indent += ImageWidth(stateImage) + 2;
        if (x < indent) {
            positions.Include(stateImage ? hiOnStateIcon : hiOnNormalIcon);
            return;
        }
    }
    const int width = NodeContentWidth(node, column);
    // Text that does not fit fills the rest of the cell, so alignment no longer matters and
    // everything from here on is label.
    if (width > right - indent) {
        positions.Include(hiOnItemLabel);
        return;
    }
    // With indent 40, right 200 and width 60, the label covers 40 to 99 left-justified, 140 and up
    // right-justified, and 90 to 149 centred, where (40 + 200 - 60) / 2 = 90.
    switch (alignment) {
    case taLeftJustify:
        positions.Include(x < indent + width ? hiOnItemLabel : hiOnItemRight);
        break;
    case taRightJustify:
        positions.Include(x < right - width ? hiOnItemLeft : hiOnItemLabel);
        break;
    case taCenter: {
        const int centre = (indent + right - width) / 2;
        positions.Include(x < centre ? hiOnItemLeft : x < centre + width ? hiOnItemLabel : hiOnItemRight);
        break;
    }
    }
}

// The same walk from the right edge inwards: start is the left edge of the part under test and
// shrinks, and a part is hit when x is at or beyond it. A change to the order or widths in
// HitPositionLeftToRight has to be made here too.
void TVTWindowTree::HitPositionRightToLeft(THitInfo& hitInfo, int x, int right, TAlignment alignment) {
    PVNode node = hitInfo.HitNode;
    const TColumnIndex column = hitInfo.HitColumn;
    const bool main = column == Header().MainColumn();
    THitPositions& positions = hitInfo.HitPositions;
    // The indent lies at the right: a cell 200 wide with an indent of 40 has its content left of
    // 160.
    int start = right - HitIndentOf(node, main);
    if (x >= start) {
        if (TreeOptions().PaintOptions().Contains(toShowButtons) && node->States.Contains(vsHasChildren)) {
            if (x <= start + static_cast<int>(Indent())) positions.Include(hiOnItemButton);
            if (x <= start + ButtonBitmapWidth()) positions.Include(hiOnItemButtonExact);
        }
        return;
    }
    if (!main && TreeOptions().MiscOptions().Contains(toReportMode)) return;
    start -= Margin();
    if (main) {
        start -= CheckImageWidthFor(node);
        // As in the other direction, the base class's flags are replaced over the margin and check
        // box.
        if (x >= start) {
            positions = {hiOnItem};
            if (node->CheckType != ctNone) positions.Include(hiOnItemCheckbox);
            return;
        }
    }
    for (const bool stateImage : {true, false}) {
        if (ImageWidth(stateImage) == 0 || !NodeHasImage(node, stateImage ? ikState : ikNormal, column)) continue;
        start -= ImageWidth(stateImage) + 2;
        if (x >= start) {
            positions.Include(stateImage ? hiOnStateIcon : hiOnNormalIcon);
            return;
        }
    }
    const int width = NodeContentWidth(node, column);
    // The room left runs from 0 to start, so start itself is the space to compare with.
    if (width > start) {
        positions.Include(hiOnItemLabel);
        return;
    }
    // Mirrored: left-justified text lies at the right of the space left.
    switch (alignment) {
    // With start 160 and width 60, left-justified text covers 100 to 159, right-justified 0 to 59
    // and centred 50 to 109.
    case taLeftJustify:
        positions.Include(x < start - width ? hiOnItemLeft : hiOnItemLabel);
        break;
    case taRightJustify:
        positions.Include(x < width ? hiOnItemLabel : hiOnItemRight);
        break;
    case taCenter: {
        const int centre = (start - width) / 2;
        positions.Include(x < centre ? hiOnItemLeft : x < centre + width ? hiOnItemLabel : hiOnItemRight);
        break;
    }
    }
}

// --- hot tracking

void TVTWindowTree::TrackHotNode(int x, int y) {
    // The hot row is found anew from the position at each call, so the same code serves mouse
    // moves and rows that scroll under a still pointer.
    THitInfo hitInfo;
    GetHitTestInfoAt(x, y, true, hitInfo);
    const THitPositions& hit = hitInfo.HitPositions;
    const TVTPaintOptions paint = TreeOptions().PaintOptions();
    PVNode node = hitInfo.HitNode;
    const bool explorerButton =
        TreeStates().Contains(tsUseThemes) && paint.Contains(toUseExplorerTheme) && hit.Contains(hiOnItemButtonExact);
    // Without full row selection a row is hot only over its check box, its label or, in the
    // Explorer theme, its button; elsewhere in the row there is no hot node.
    if (!TreeOptions().SelectionOptions().Contains(toFullRowSelect) && !hit.Contains(hiOnItemCheckbox) &&
        !hit.Contains(hiOnItemLabel) && !explorerButton)
        node = nullptr;
    const bool repaints = paint.Contains(toHotTrack) || TreeOptions().MiscOptions().Contains(toCheckSupport);
    // Moving to another column of the same row counts as a change too, so DoHotChange can be
    // called with the same node twice.
    const bool changed = node != HotNode() || hitInfo.HitColumn != currentHotColumn_;
    if (changed) {
        // The handler may clear or rebuild the tree: the old hot row is read
        // only while the tree still holds it, the new one only if it stayed.
        PVNode old = HotNode();
        const TVTNodeWatch rows(*this, {node});
        DoHotChange(old, node);
        if (!rows.TreeAlive()) return;
        if (repaints && old != nullptr && HotNode() == old) RepaintRow(old);
        if (!rows.Alive(node)) node = nullptr;
        SetHotNode(node, hitInfo.HitColumn);
    }
    const bool buttonHit = hit.Contains(hiOnItemButtonExact) && paint.Contains(toHotTrack);
    // The flag is reset with no hot row, so the next one starts as not hit on its button.
    if (HotNode() == nullptr) {
        hotNodeButtonHit_ = false;
        return;
    }
    // Covers a new hot row as well as a pointer that moved on or off the button within the same
    // row; otherwise nothing is repainted.
    if (buttonHit != hotNodeButtonHit_ || (changed && repaints)) {
        hotNodeButtonHit_ = buttonHit;
        RepaintRow(HotNode());
    }
}

// Node and column are set together because TrackHotNode compares both to detect a change.
void TVTWindowTree::SetHotNode(PVNode node, TColumnIndex column) {
    HotNodeReference() = node;
    currentHotColumn_ = column;
}

void TVTWindowTree::HandleMouseLeave() {
    DoStateChange({}, {tsHint});
    // A band the mouse draws scrolls on while the pointer is out of the
    // window, which is where it scrolls: the platform tells of the leave
    // even while the tree holds the mouse, and the band ends at the release.
    if (!Panning() && !MouseSelecting()) {
        StopTreeTimer(ScrollTimer);
        DoStateChange({}, {tsScrolling, tsScrollPending});
    }
    // HotNode() still names the row while the handler runs; it is cleared afterwards, and that
    // lets the check below see whether the row was forgotten meanwhile.
    if (PVNode hot = HotNode(); hot != nullptr) {
        const cl::Survival alive{this};
        DoHotChange(hot, nullptr);
        // The handler may have destroyed the tree, after which no member can be touched, not even
        // the header's columns.
        if (!alive) return;
        // A handler that freed the row made the tree forget it.
        const bool repaints =
            TreeOptions().PaintOptions().Contains(toHotTrack) || TreeOptions().MiscOptions().Contains(toCheckSupport);
        if (repaints && HotNode() == hot) RepaintRow(hot);
        HotNodeReference() = nullptr;
    }
    Header().Columns().ClearDownAndHover();
}

// --- the cursor

bool TVTWindowTree::HandleSetCursor(cl::TMessage& message) {
    // Returning false leaves the message unhandled. That is so for another window, for the
    // non-client area, during panning, which sets its own cursor, and while the application shows
    // a cursor of its own through Screen.
    if (reinterpret_cast<HWND>(message.WParam) != Handle() || LOWORD(message.LParam) != HTCLIENT || Panning() ||
        cl::Screen == nullptr || cl::Screen->Cursor() != cl::crDefault)
        return false;
    cl::TCursor cursor = cl::crDefault;
    // The extra hit test runs on each cursor message, so it is made only when row heights can be
    // changed at all.
    if (TreeOptions().MiscOptions().Contains(toNodeHeightResize)) {
        const cl::TPoint p = ScreenToClient(cl::TMouse::CursorPos());
        THitInfo hitInfo;
        GetHitTestInfoAt(p.X, p.Y, true, hitInfo);
        const THitPositions& hit = hitInfo.HitPositions;
        const TVTreeColumns& columns = Header().Columns();
        // A row border counts only in a fixed column, and only if the border belongs to a real
        // row: HeightTrackNodeOf may give null or the root.
        if (hit.Contains(hiOnItem) && (hit.Contains(hiUpperSplitter) || hit.Contains(hiLowerSplitter)) &&
            columns.IsValidColumn(hitInfo.HitColumn) && columns[hitInfo.HitColumn].Options().Contains(coFixed)) {
            PVNode affected = HeightTrackNodeOf(hitInfo);
            if (affected != nullptr && affected != RootNode()) cursor = CursorVerticalSplit;
        }
    }
    // The split cursor wins over the hot cursor, and that one over the control's own.
    if (cursor == cl::crDefault) {
        if (TreeOptions().PaintOptions().Contains(toHotTrack) && HotNode() != nullptr && hotCursor_ != cl::crDefault)
            cursor = hotCursor_;
        else
            cursor = Cursor();
    }
    DoGetCursor(cursor);
    ::SetCursor(cl::Screen->Cursors(cursor));
    // A result of 1 tells Windows that the cursor is set and stops further processing.
    message.Result = 1;
    return true;
}

} // namespace tv
