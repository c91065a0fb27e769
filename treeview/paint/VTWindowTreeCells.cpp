// One cell's drawing: its background and selection, the focus rectangle, tree
// lines, the check, state and normal images, and which images a node has.
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WinColor.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/window/TThemeServices.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/shared/VTAlphaBlend.h"
#include "treeview/tree/TVTWindowTree.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace tv {

namespace {

// The raster operation that paints the brush where the monochrome source is 0
// and keeps the destination where it is 1.
constexpr DWORD BrushWhereSourceIsZero = 0x00B8074A;

// A disabled image, embossed in the button colours as the class library
// draws one, but from the shape the draw style gives: an overlay that the
// style carries is part of the shape, so a disabled node keeps its mark.
// The shape is what the image draws over a key colour (white for a list
// without masks, whose light pixels count as transparent).
void DrawGrayed(cl::TCustomImageList& list, int index, HDC dc, int x, int y, UINT style) {
    const int width = list.Width();
    const int height = list.Height();
    // The masked key is an unusual colour because an image pixel that equals it would count as
    // transparent and leave a hole in the shape.
    const COLORREF key = list.Masked() ? RGB(1, 254, 3) : RGB(255, 255, 255);
    cl::UniqueMemoryDC colorDC(::CreateCompatibleDC(dc));
    // Made from the target dc and not from colorDC: a new memory DC holds a monochrome bitmap, and
    // a bitmap compatible with that would lose the colours the key test needs.
    cl::UniqueBitmap color(::CreateCompatibleBitmap(dc, width, height));
    cl::ObjectSelection colorSelected(colorDC.Get(), color.Get());
    {
        cl::UniqueBrush keyBrush(::CreateSolidBrush(key));
        const RECT all{0, 0, width, height};
        ::FillRect(colorDC.Get(), &all, keyBrush.Get());
    }
    // Only the overlay bits of the style matter to the shape. Blending would merely tint pixels
    // that are reduced to one bit afterwards.
    const UINT overlay = style & ILD_OVERLAYMASK;
    ::ImageList_DrawEx(list.Handle(), index, colorDC.Get(), 0, 0, 0, 0, CLR_NONE, CLR_NONE,
                       (list.Masked() ? ILD_TRANSPARENT : ILD_NORMAL) | overlay);
    // The stencil: 1 where the key shows, 0 where the image is.
    cl::UniqueMemoryDC stencilDC(::CreateCompatibleDC(dc));
    // Copying colour into one bit per pixel turns pixels equal to the source DC's background
    // colour into 1 and the others into 0. That is why the background is set to the key before the
    // copy.
    cl::UniqueBitmap stencil(::CreateBitmap(width, height, 1, 1, nullptr));
    cl::ObjectSelection stencilSelected(stencilDC.Get(), stencil.Get());
    ::SetBkColor(colorDC.Get(), key);
    ::BitBlt(stencilDC.Get(), 0, 0, width, height, colorDC.Get(), 0, 0, SRCCOPY);
    // Going back from one bit to colour, 0 becomes the text colour and 1 the background colour.
    // Black and white hand the raster operation pure zeros and ones; other colours would leak into
    // the result.
    const COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF oldBack = ::SetBkColor(dc, RGB(255, 255, 255));
    // The highlight goes first, one pixel down and to the right, and the shadow then covers all
    // but its rim. The other order would hide part of the shadow and spoil the embossed look.
    for (const auto& [layer, offset] : {std::pair{cl::clBtnHighlight, 1}, std::pair{cl::clBtnShadow, 0}}) {
        cl::UniqueBrush brush(::CreateSolidBrush(cl::ToCOLORREF(layer)));
        cl::ObjectSelection brushSelected(dc, brush.Get());
        ::BitBlt(dc, x + offset, y + offset, width, height, stencilDC.Get(), 0, 0, BrushWhereSourceIsZero);
    }
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);
}

} // namespace

// With toPopupMode the tree counts as focused even while another window has the keyboard focus.
TColor TVTWindowTree::SelectionColor() const {
    const bool focused = Focused() || TreeOptions().PaintOptions().Contains(toPopupMode);
    return Colors().Color(focused ? ciFocusedSelectionColor : ciUnfocusedSelectionColor);
}

// Uses the same focus test as SelectionColor. The two have to agree, or a focused fill would get
// an unfocused border.
TColor TVTWindowTree::SelectionBorderColor() const {
    const bool focused = Focused() || TreeOptions().PaintOptions().Contains(toPopupMode);
    return Colors().Color(focused ? ciFocusedSelectionBorderColor : ciUnfocusedSelectionBorderColor);
}

// The result is also part of the button key, so a change in any of the three conditions makes the
// next EnsurePaintResources rebuild the buttons.
bool TVTWindowTree::ExplorerThemeActive() const {
    return PlatformIsVistaOrLater && TreeStates().Contains(tsUseThemes) &&
           TreeOptions().PaintOptions().Contains(toUseExplorerTheme);
}

// Draws nothing when there is no window handle or no theme. The rectangle is passed on in the
// coordinates of CellRect, without the shift that the blended drawing needs.
void TVTWindowTree::DrawThemedTreeItem(HDC dc, int state, const cl::TRect& r) {
    const HTHEME theme = HandleAllocated() ? cl::ThemeServices().WindowTheme(Handle(), L"TREEVIEW") : nullptr;
    if (theme == nullptr) return;
    const RECT rect = cl::ToRECT(r);
    ::DrawThemeBackground(theme, dc, TVP_TREEITEM, state, &rect, nullptr);
}

// Draws either a blended fill or a rounded rectangle with a border. The blended form ignores the
// border colour and needs windowOrgX and maxWidth; the other relies on the DC's window origin to
// place it.
void TVTWindowTree::DrawSelectionShape(cl::TCanvas& canvas, cl::TRect r, int windowOrgX, int maxWidth, TColor fill,
                                       TColor border) {
    if (r.IsEmpty()) return;
    const HDC dc = canvas.Handle();
    if (CpuHasMmx && TreeOptions().PaintOptions().Contains(toUseBlendedSelection)) {
        // The blend works on bitmap pixels, so the rectangle is shifted and cut to the bitmap.
        // With windowOrgX 100 and maxWidth 120, a rectangle from 80 to 260 becomes -20 to 160 and
        // then 0 to 120.
        r = cl::OffsetRect(r, -windowOrgX, 0);
        r.Left = std::max(r.Left, 0);
        r.Right = std::min(r.Right, maxWidth);
        // A rectangle wholly outside the painted part only turns empty now: 10 to 60 with
        // windowOrgX 100 ends up with left 0 and right -40.
        if (r.IsEmpty()) return;
        AlphaBlendRect(nullptr, dc, r, {}, bmConstantAlphaAndColor, selectionBlendFactor_,
                       static_cast<int>(cl::ToCOLORREF(fill)));
        return;
    }
    cl::UniqueBrush brush(::CreateSolidBrush(cl::ToCOLORREF(fill)));
    cl::UniquePen pen(::CreatePen(PS_SOLID, 1, cl::ToCOLORREF(border)));
    // Declared after the brush and pen so that it is destroyed before them: the DC gets its old
    // objects back first, and the new ones are no longer selected when they are deleted.
    const cl::SavedDC saved(dc);
    ::SelectObject(dc, brush.Get());
    ::SelectObject(dc, pen.Get());
    // A radius of 0 gives square corners.
    const int radius = static_cast<int>(selectionCurveRadius_);
    ::RoundRect(dc, r.Left, r.Top, r.Right, r.Bottom, radius, radius);
}

// Paints in layers, each over the last: column colour, the DoBeforeCellPaint hook, selection or
// drop target, hot background, focus rectangle. Moving a step changes what covers what.
void TVTWindowTree::PaintCellBackground(TVTPaintInfo& paintInfo, int windowOrgX, int maxWidth) {
    cl::TCanvas& canvas = *paintInfo.Canvas;
    const HDC dc = canvas.Handle();
    const TVTPaintOptions paint = TreeOptions().PaintOptions();
    const TVTSelectionOptions selection = TreeOptions().SelectionOptions();
    const TVTMiscOptions misc = TreeOptions().MiscOptions();
    const bool explorer = ExplorerThemeActive();
    cl::TRect inner;
    if (explorer) {
        // Spans the whole row, not the cell, and stops one pixel short of the last vertical grid
        // line. It stays empty without the Explorer theme, and the uses below all depend on that
        // theme.
        inner = {0, paintInfo.CellRect.Top, static_cast<int>(RangeX()), paintInfo.CellRect.Bottom};
        if (paint.Contains(toShowVertGridLines)) --inner.Right;
    }
    // With poColumnColor set, Column has to be a real column index, since it is used to index the
    // columns unchecked.
    if (paintInfo.PaintOptions.Contains(poColumnColor)) {
        cl::UniqueBrush brush(::CreateSolidBrush(cl::ToCOLORREF(Header().Columns()[paintInfo.Column].Color())));
        const RECT rect = cl::ToRECT(paintInfo.CellRect);
        ::FillRect(dc, &rect, brush.Get());
    }
    // Comes after the column fill and before the selection, so anything painted here covers the
    // first and lies under the second.
    DoBeforeCellPaint(canvas, paintInfo.Node, paintInfo.Column, cpmPaint, paintInfo.CellRect, paintInfo.ContentRect);

    cl::TRect selectionRect = paintInfo.ContentRect;
    // Narrows the selection to the node's own width, placed by alignment. For content from 20 to
    // 120 and a NodeWidth of 40, left gives 20 to 60, right gives 80 to 120 and centre gives 50 to
    // 90. A node wider than its content keeps the full content rectangle.
    if (!misc.Contains(toGridExtensions) && paintInfo.NodeWidth < selectionRect.Width()) {
        switch (paintInfo.Alignment) {
        case taLeftJustify:
            selectionRect.Right = selectionRect.Left + paintInfo.NodeWidth;
            break;
        case taRightJustify:
            selectionRect.Left = selectionRect.Right - paintInfo.NodeWidth;
            break;
        case taCenter:
            selectionRect.Left = (selectionRect.Left + selectionRect.Right - paintInfo.NodeWidth) / 2;
            selectionRect.Right = selectionRect.Left + paintInfo.NodeWidth;
            break;
        }
    }
    // In these modes the selection fills the whole cell, and the narrowed rectangle above is
    // replaced.
    const bool wide = misc.Contains(toGridExtensions) || selection.Contains(toFullRowSelect);
    // With columns in use and no full row selection, only the focused column shows selection and
    // focus.
    const bool cellTakesSelection =
        paintInfo.Column == FocusedColumn() || selection.Contains(toFullRowSelect) || !Header().UseColumns();
    PVNode node = paintInfo.Node;
    const bool hotCell = explorer && paint.Contains(toHotTrack) && node == HotNode() &&
                         (paintInfo.Column == HotColumn() || selection.Contains(toFullRowSelect));
    if (cellTakesSelection && paintInfo.PaintOptions.Contains(poDrawSelection)) {
        // The drop target is tested first, so a selected node under the drag gets the drop colours
        // and not the selection colours. An unselected target is coloured only for a drop onto it;
        // for above and below, PaintDropMark draws the mark.
        if (node == DropTargetNode()) {
            if (lastDropMode_ == dmOnNode || Selected(node)) {
                if (wide) selectionRect = paintInfo.CellRect;
                DrawSelectionShape(canvas, selectionRect, windowOrgX, maxWidth, Colors().Color(ciDropTargetColor),
                                   Colors().Color(ciDropTargetBorderColor));
            }
        } else if (Selected(node)) {
            if (wide) selectionRect = paintInfo.CellRect;
            if (!selectionRect.IsEmpty()) {
                if (explorer && themedTreeItems_) {
                    // A hot cell shows its selection through the hot background below.
                    if (!hotCell) {
                        // Intersecting with inner keeps the themed background off the last
                        // vertical grid line.
                        const cl::TRect themed = wide ? cl::IntersectRect(inner, paintInfo.CellRect) : selectionRect;
                        const bool focused = Focused() || paint.Contains(toPopupMode);
                        DrawThemedTreeItem(dc, focused ? TREIS_SELECTED : TREIS_SELECTEDNOTFOCUS, themed);
                    }
                } else {
                    DrawSelectionShape(canvas, selectionRect, windowOrgX, maxWidth, SelectionColor(),
                                       SelectionBorderColor());
                }
            }
        }
    }

    if (hotCell && themedTreeItems_) {
        // This step does not depend on poDrawSelection, so it has to test toAlwaysHideSelection
        // itself; a selected node then gets the plain hot look.
        const bool hotSelected = Selected(node) && !paint.Contains(toAlwaysHideSelection);
        const cl::TRect themed = wide ? cl::IntersectRect(inner, paintInfo.CellRect) : selectionRect;
        DrawThemedTreeItem(dc, hotSelected ? TREIS_HOTSELECTED : TREIS_HOT, themed);
    }

    const bool hasFocus = Focused() || paint.Contains(toPopupMode);
    // In this mode the focus rectangle surrounds the whole row, so it is drawn for every column's
    // cell and not just for the focused one.
    const bool explorerRow = explorer && selection.Contains(toFullRowSelect) && !selection.Contains(toExtendedFocus);
    if (cellTakesSelection && paintInfo.PaintOptions.Contains(poDrawFocusRect) && hasFocus && node == FocusedNode() &&
        (paintInfo.Column == FocusedColumn() || explorerRow)) {
        cl::TRect focusRect = explorerRow                       ? inner
                              : misc.Contains(toGridExtensions) ? paintInfo.CellRect
                                                                : selectionRect;
        // Keeps the dotted frame one pixel inside the edge of the themed background.
        if (explorer) focusRect = cl::InflateRect(focusRect, -1, -1);
        // DrawFocusRect XORs its pattern using the DC's colours, so these are pinned to white on
        // black here and restored below. A second call with the same rectangle would erase the
        // first.
        const COLORREF oldText = ::SetTextColor(dc, RGB(255, 255, 255));
        const COLORREF oldBack = ::SetBkColor(dc, RGB(0, 0, 0));
        const RECT rect = cl::ToRECT(focusRect);
        ::DrawFocusRect(dc, &rect);
        ::SetTextColor(dc, oldText);
        ::SetBkColor(dc, oldBack);
    }
}

// ---- lines

void TVTWindowTree::DrawDottedHorizontalLine(cl::TCanvas& canvas, int left, int y, int right, TColor color) {
    const HDC dc = canvas.Handle();
    // dottedBrush_ is monochrome: its 0 bits take the text colour, which is the line, and its 1
    // bits the background colour, which is the gap. Both are put back for the drawing that
    // follows.
    const COLORREF oldText = ::SetTextColor(dc, cl::ToCOLORREF(color));
    const COLORREF oldBack = ::SetBkColor(dc, cl::ToCOLORREF(Color()));
    // The ends may come in either order, as right-to-left lines do, and both are included. From 20
    // to 10 fills pixels 10 to 20, hence the + 1 for FillRect's open edge.
    const RECT rect{std::min(left, right), y, std::max(left, right) + 1, y + 1};
    ::FillRect(dc, &rect, dottedBrush_.Get());
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);
}

void TVTWindowTree::DrawDottedVerticalLine(cl::TCanvas& canvas, int top, int x, int bottom, TColor color) {
    const HDC dc = canvas.Handle();
    const COLORREF oldText = ::SetTextColor(dc, cl::ToCOLORREF(color));
    const COLORREF oldBack = ::SetBkColor(dc, cl::ToCOLORREF(Color()));
    // As in the horizontal case, both ends are included, so a line from top to bottom is bottom -
    // top + 1 pixels long.
    const RECT rect{x, std::min(top, bottom), x + 1, std::max(top, bottom) + 1};
    ::FillRect(dc, &rect, dottedBrush_.Get());
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);
}

// Draws one level's piece of the line image within a square starting at x. With x 36 and an indent
// of 18, the vertical part is at 45 and the branch runs from there to 54, or to 36 when reversed.
// vAlign is the height within the row at which the branch leaves.
void TVTWindowTree::DrawLineElement(TVTPaintInfo& paintInfo, int x, bool reverse, TVTLineType lineType, int vAlign,
                                    int height, int y, TColor color) {
    cl::TCanvas& canvas = *paintInfo.Canvas;
    const int indent = static_cast<int>(Indent());
    const int middle = x + indent / 2;
    const int farEnd = reverse ? x : x + indent;
    const int mid = y + vAlign;
    const int bottom = y + height;
    switch (lineType) {
    // Starts at the branch and goes down only: nothing above to connect to.
    case ltBottomRight:
        DrawDottedVerticalLine(canvas, mid, middle, bottom, color);
        DrawDottedHorizontalLine(canvas, middle, mid, farEnd, color);
        break;
    case ltTopDown:
        DrawDottedVerticalLine(canvas, y, middle, bottom, color);
        break;
    case ltTopDownRight:
        DrawDottedVerticalLine(canvas, y, middle, bottom, color);
        DrawDottedHorizontalLine(canvas, middle, mid, farEnd, color);
        break;
    case ltRight:
        DrawDottedHorizontalLine(canvas, middle, mid, farEnd, color);
        break;
    // Stops at the branch, which closes the line under the last sibling.
    case ltTopRight:
        DrawDottedVerticalLine(canvas, y, middle, mid, color);
        DrawDottedHorizontalLine(canvas, middle, mid, farEnd, color);
        break;
    // The band types use the level's outer edge instead of its middle; when reversed, that is the
    // right side.
    case ltLeft:
        DrawDottedVerticalLine(canvas, y, reverse ? x + indent : x, bottom, color);
        break;
    case ltLeftBottom:
        DrawDottedVerticalLine(canvas, y, reverse ? x + indent : x, bottom, color);
        DrawDottedHorizontalLine(canvas, x, bottom, x + indent, color);
        break;
    case ltNone:
        break;
    }
}

void TVTWindowTree::DrawTreeLines(TVTPaintInfo& paintInfo, int vAlign, const TLineImage& lineImage, int levels) {
    const bool reverse = paintInfo.BidiMode != bdLeftToRight;
    const int indent = static_cast<int>(Indent());
    const int step = reverse ? -indent : indent;
    // Right to left starts one indent in from the right edge and steps backwards: with a right
    // edge of 300 and an indent of 18, level 0 is at 282 and level 1 at 264.
    const int start = reverse ? paintInfo.CellRect.Right - indent : paintInfo.CellRect.Left;
    const int height = static_cast<int>(NodeHeight(paintInfo.Node));
    // Guards against a levels argument larger than the line image, which would read past its end.
    const int count = std::min(levels, static_cast<int>(lineImage.size()));
    if (lineMode_ == lmNormal) {
        const TColor color = Colors().Color(ciTreeLineColor);
        for (int level = 0; level < count; ++level)
            DrawLineElement(paintInfo, start + level * step, reverse, lineImage[level], vAlign, height,
                            paintInfo.CellRect.Top, color);
        return;
    }
    if (!paintInfo.PaintOptions.Contains(poGridLines)) return;
    // Bands: each level shows the band edge of the rows it spans.
    TLineImage bands(static_cast<std::size_t>(count), ltNone);
    // An expanded node with a visible child continues into the rows below, so its levels get only
    // side edges and no bottom edge.
    const bool openParent = Expanded(paintInfo.Node) && GetFirstVisibleChildNoInit(paintInfo.Node) != nullptr;
    // Goes from the deepest level outwards because a level may copy the band of the level after
    // it, which has to be settled already.
    for (int level = count - 1; level >= 0; --level) {
        if (openParent) {
            bands[level] = ltLeft;
            continue;
        }
        switch (lineImage[level]) {
        case ltNone:
        case ltTopDown:
            // An outer band closes together with the level inside it when that one has ended.
            // {ltTopDown, ltTopRight} gives ltLeftBottom on both levels, while {ltTopDown,
            // ltTopDownRight} keeps level 0 open as ltLeft because more siblings follow.
            if (level + 1 < count)
                bands[level] =
                    (lineImage[level + 1] == ltNone || lineImage[level + 1] == ltTopRight) ? bands[level + 1] : ltLeft;
            else
                bands[level] = ltLeft;
            break;
        case ltBottomRight:
        case ltTopDownRight:
        case ltRight:
        case ltTopRight:
            bands[level] = ltLeftBottom;
            break;
        // BuildLineImage does not produce these two; they get no band.
        case ltLeft:
        case ltLeftBottom:
            bands[level] = ltNone;
            break;
        }
    }
    const TColor color = Colors().Color(ciGridLineColor);
    // Line ends are included, so height - 1 puts the bottom edge on the row's last pixel: a row 18
    // high starting at 0 has it at 17.
    for (int level = 0; level < count; ++level)
        DrawLineElement(paintInfo, start + level * step, reverse, bands[level], vAlign, height - 1,
                        paintInfo.CellRect.Top, color);
}

// Fills one entry per indentation level, outermost first, and returns how many of the node's
// ancestors are selected. The node itself is not counted, and its parent chain has to lead to
// RootNode.
int TVTWindowTree::BuildLineImage(PVNode node, TLineImage& lineImage) {
    int selected = 0;
    int ancestors = 0;
    for (PVNode run = node->Parent; run != RootNode(); run = run->Parent) {
        ++ancestors;
        if (Selected(run)) ++selected;
    }
    const TVTPaintOptions paint = TreeOptions().PaintOptions();
    const bool showRoot = paint.Contains(toShowRoot);
    // Top-level nodes have a level of their own only with toShowRoot. A node with two ancestors
    // gets three levels with it and two without.
    const int levels = ancestors + (showRoot ? 1 : 0);
    lineImage.assign(static_cast<std::size_t>(levels), ltNone);
    // With lines hidden the image keeps its length and stays ltNone, so it still tells the depth.
    if (!paint.Contains(toShowTreeLines) || levels == 0) return selected;
    const auto hasLater = [this](PVNode n) { return GetNextVisibleSiblingNoInit(n) != nullptr; };
    const auto hasEarlier = [this](PVNode n) { return GetPreviousVisibleSiblingNoInit(n) != nullptr; };
    const bool rootLevel = node->Parent == RootNode();
    if (paint.Contains(toChildrenAbove)) {
        const bool earlier = hasEarlier(node);
        // Children lie above their parent here, so a deeper node's line always goes on downwards
        // to reach the parent, even from the last sibling.
        const bool laterOrDeep = !rootLevel || hasLater(node);
        lineImage[levels - 1] =
            earlier ? (laterOrDeep ? ltTopDownRight : ltTopRight) : (laterOrDeep ? ltBottomRight : ltRight);
        int index = levels - 2;
        // Without toShowRoot the top-level ancestor has no entry; the index test ends the walk
        // before writing in front of the vector.
        for (PVNode run = node->Parent; run != RootNode() && index >= 0; run = run->Parent, --index)
            if (hasEarlier(run)) lineImage[index] = ltTopDown;
        return selected;
    }
    if (!rootLevel) {
        // The parent lies above, so the line always reaches up; only a later sibling carries it
        // further down.
        lineImage[levels - 1] = hasLater(node) ? ltTopDownRight : ltTopRight;
        PVNode run = node->Parent;
        int index = levels - 2;
        // Stops at the top-level ancestor, which has an entry only with toShowRoot. With two
        // ancestors and three levels, the node takes 2, its parent 1, and the line below fills 0.
        for (; run->Parent != RootNode(); run = run->Parent, --index)
            lineImage[index] = hasLater(run) ? ltTopDown : ltNone;
        if (showRoot) lineImage[0] = hasLater(run) ? ltTopDown : ltNone;
    } else if (showRoot) {
        const bool first = !hasEarlier(node);
        const bool last = !hasLater(node);
        // At the top there is no parent to connect to, so the line goes up or down only towards a
        // sibling. A lone node gets just the branch.
        lineImage[0] = first && last ? ltRight : last ? ltTopRight : first ? ltBottomRight : ltTopDownRight;
    }
    return selected;
}

// ---- images

int TVTWindowTree::CheckImageIndex(PVNode node, TCheckType checkType, TCheckState checkState, bool enabled) {
    bool hot = false;
    // A given node overrides the type, state and enabled arguments. They count only when node is
    // null, and then the result is never the hot image.
    if (node != nullptr) {
        checkType = node->CheckType;
        checkState = node->CheckState;
        enabled = !node->States.Contains(vsDisabled) && Enabled();
        hot = node == HotNode();
    }
    if (checkType == ctNone) return -1;
    const bool pressed =
        checkState == csUncheckedPressed || checkState == csCheckedPressed || checkState == csMixedPressed;
    // Each kind of image takes four places in a row: normal, hot, pressed, disabled. A checked
    // check box is 13, 14, 15 or 16. Disabled wins over pressed, and pressed over hot.
    const auto pick = [&](int normal) {
        if (!enabled) return normal + 3;
        if (pressed) return normal + 2;
        return hot ? normal + 1 : normal;
    };
    const bool mixed = checkState == csMixedNormal || checkState == csMixedPressed;
    const bool checked = checkState == csCheckedNormal || checkState == csCheckedPressed;
    // Tested before the type, so a mixed state gives 17 to 20 even for a radio button.
    if (mixed) return pick(17);
    // Radio buttons take 1 to 8, check boxes 9 to 20 with the mixed images, and buttons 21 to 24.
    // DrawCheckImage splits its theme parts at the same limits, so the two have to change
    // together.
    switch (checkType) {
    case ctRadioButton:
        return pick(checked ? 5 : 1);
    case ctButton:
        return pick(21);
    default:
        return pick(checked ? 13 : 9);
    }
}

// Returns null for ckCustom, which has no built-in list.
cl::TCustomImageList* TVTWindowTree::CheckImagesOfKind(TCheckImageKind kind) {
    return kind == ckCustom ? nullptr : CheckImageList(kind);
}

void TVTWindowTree::FetchImageIndex(TVTPaintInfo& paintInfo, TVTImageKind kind, cl::TCustomImageList* defaultImages,
                                    TVTImageInfoIndex slot) {
    TVTImageInfo& image = paintInfo.Image(slot);
    // The paint record is reused from cell to cell, so index and ghosting are cleared first;
    // otherwise the previous cell's values could survive.
    image.ImageIndex = -1;
    image.Ghosted = false;
    cl::TCustomImageList* list =
        DoGetImageIndex(paintInfo.Node, kind, paintInfo.Column, image.Ghosted, image.ImageIndex);
    // The list is set even when the index stays -1, so whether there is an image has to be read
    // from ImageIndex.
    image.ImageList = list != nullptr ? list : defaultImages;
}

bool TVTWindowTree::NodeHasImage(PVNode node, TVTImageKind kind, TColumnIndex column) {
    bool ghosted = false;
    int index = -1;
    DoGetImageIndex(node, kind, column, ghosted, index);
    return index >= 0;
}

bool TVTWindowTree::TreeItemFacts(void* item, TVTItemFacts& facts) {
    // The base class goes first: only an item it accepts is treated as a node below, and the state
    // bits it sets are kept by the OR.
    if (!TBaseVTree::TreeItemFacts(item, facts)) return false;
    auto node = static_cast<PVNode>(item);
    const TColumnIndex column = MainColumnOrNone();
    const auto indexOf = [&](TVTImageKind kind) {
        bool ghosted = false;
        int index = -1;
        DoGetImageIndex(node, kind, column, ghosted, index);
        return index;
    };
    facts.ImageIndex = indexOf(ikNormal);
    facts.SelectedImageIndex = indexOf(ikSelected);
    // The state fields hold an index + 1 in four bits each; 0 means none.
    const auto nibble = [](int index) { return index >= 0 && index < 15 ? static_cast<std::uint32_t>(index + 1) : 0u; };
    // State image 2 is stored as 3 in bits 12 to 15 (0x3000), and overlay 0 as 1 in bits 8 to 11
    // (0x100). An index of 15 or more does not fit and is reported as none.
    facts.State |= nibble(indexOf(ikState)) << 12 | nibble(indexOf(ikOverlay)) << 8;
    return true;
}

// Adds up the images in front of the text, each with a gap of 2 pixels: a check image and a normal
// image, both 16 wide, take 36. The check image counts only when the caller passes indented.
int TVTWindowTree::CellImagesWidth(PVNode node, TColumnIndex column, bool indented) {
    int width = 0;
    cl::TCustomImageList* checks = CheckImages();
    if (indented && checks != nullptr && TreeOptions().MiscOptions().Contains(toCheckSupport) &&
        node->CheckType != ctNone)
        width += checks->Width() + 2;
    if (StateImages() != nullptr && NodeHasImage(node, ikState, column)) width += StateImages()->Width() + 2;
    if (Images() != nullptr && NodeHasImage(node, ikNormal, column)) width += Images()->Width() + 2;
    return width;
}

// Expects the iiCheck slot to be filled with a real index and position. An index of -1 would fall
// into the radio button branch.
void TVTWindowTree::DrawCheckImage(TVTPaintInfo& paintInfo) {
    const TVTImageInfo& image = paintInfo.Image(iiCheck);
    const HDC dc = paintInfo.Canvas->Handle();
    if (TreeStates().Contains(tsUseThemes) && checkImageKind_ == ckSystemDefault) {
        const int index = image.ImageIndex;
        cl::TThemedElementDetails details;
        // Turns CheckImageIndex's running number into a theme state counted from 1 within each
        // part: 5 stays radio state 5, 13 becomes check box state 5, and 21 becomes push button
        // state 1.
        if (index <= 8)
            details = cl::TThemeServices::RadioButton(index);
        else if (index <= 20)
            details = cl::TThemeServices::CheckBox(index - 8);
        else
            details = cl::TThemeServices::PushButton(index - 20);
        const cl::TRect r{image.PosX - 1, image.PosY, image.PosX + 16, image.PosY + 16};
        cl::ThemeServices().DrawElement(dc, details, r);
        // The themed push button is only an empty frame, so its symbol is drawn over it when the
        // utility images are there.
        if (index > 20 && UtilityImages() != nullptr)
            ImageList_Draw(UtilityImages()->Handle(), 4, dc, image.PosX - 1, image.PosY, ILD_TRANSPARENT);
        return;
    }
    if (image.ImageList == nullptr) return;
    const bool selected = Selected(paintInfo.Node) && !image.Ghosted;
    const COLORREF blend = selected ? cl::ToCOLORREF(SelectionColor()) : cl::ToCOLORREF(image.ImageList->BlendColor());
    ImageList_DrawEx(image.ImageList->Handle(), image.ImageIndex, dc, image.PosX, image.PosY, 0, 0,
                     cl::ToCOLORREF(image.ImageList->BkColor()), blend, ILD_TRANSPARENT);
}

void TVTWindowTree::DrawNodeImage(TVTPaintInfo& paintInfo, TVTImageInfoIndex slot, bool doOverlay) {
    PVNode node = paintInfo.Node;
    TVTImageInfo& image = paintInfo.Image(slot);
    if (image.ImageList == nullptr) return;
    const TVTPaintOptions paint = TreeOptions().PaintOptions();
    // Both flags are needed: the mark on the node has no effect once the tree has no cut pending.
    const bool cutNode = node->States.Contains(vsCutOrCopy) && TreeStates().Contains(tsCutPending);
    const bool paintFocused = Focused() || paint.Contains(toGhostedIfUnfocused);
    TVTImageInfo& overlay = paintInfo.Image(iiOverlay);
    if (doOverlay)
        FetchImageIndex(paintInfo, ikOverlay, Images(), iiOverlay);
    else
        overlay.ImageIndex = -1;

    COLORREF blend = cl::ToCOLORREF(Color());
    // The blend colour matters only with ILD_BLEND50 below. The tree's colour makes an image fade
    // into the background, while CLR_DEFAULT tints a selected one with the system's highlight
    // colour.
    if (Selected(node) && !image.Ghosted) blend = CLR_DEFAULT;
    UINT style = ILD_TRANSPARENT;
    // The overlay mask is four bits wide and counted from 1, with 0 meaning none. Overlay 0
    // therefore becomes mask 1, and 14 is the last that fits.
    if (overlay.ImageIndex >= 0 && overlay.ImageIndex <= 14)
        style |= INDEXTOOVERLAYMASK(static_cast<UINT>(overlay.ImageIndex + 1));
    // Ghosted and cut images are blended in either selection style; a selected one only when the
    // selection does not fill the row or the cell.
    if (paintFocused && paint.Contains(toUseBlendedImages) &&
        (image.Ghosted || cutNode ||
         (Selected(node) && !TreeOptions().SelectionOptions().Contains(toFullRowSelect) &&
          !TreeOptions().MiscOptions().Contains(toGridExtensions))))
        style |= ILD_BLEND50;
    if (image.ImageList->ImageType() == cl::itMask) style |= ILD_MASK;
    const HDC dc = paintInfo.Canvas->Handle();
    const bool enabled = !node->States.Contains(vsDisabled) && Enabled();
    // Image and separate overlay go through the same choice, so a disabled node has both greyed.
    // DrawGrayed reads the overlay bits from the style passed here.
    auto draw = [&](cl::TCustomImageList& list, int index, UINT drawStyle) {
        if (enabled)
            ImageList_DrawEx(list.Handle(), index, dc, image.PosX, image.PosY, 0, 0, CLR_NONE, blend, drawStyle);
        else
            DrawGrayed(list, index, dc, image.PosX, image.PosY, drawStyle);
    };
    draw(*image.ImageList, image.ImageIndex, style);
    // An overlay of 15 or more cannot be given in the mask, so it is drawn as an image of its own
    // at the same place. It has to come second to lie on top.
    if (overlay.ImageIndex >= 15 && overlay.ImageList != nullptr)
        draw(*overlay.ImageList, overlay.ImageIndex, style & ~static_cast<UINT>(ILD_OVERLAYMASK));
}

} // namespace tv
