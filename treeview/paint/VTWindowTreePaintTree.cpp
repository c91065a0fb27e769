// The paint loop: every row is drawn into one off-screen row bitmap the width
// of the painted area and copied to the target in one block transfer, so the
// window never flickers and no window-sized buffer is needed. The empty area
// below the last row follows in one more transfer.
#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/WinColor.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/window/TThemeServices.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/tree/TVTWindowTree.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

// A rubber band dragged up or to the left has its corners swapped: {50, 80, 10, 20} becomes {10,
// 20, 50, 80}. The emptiness test and the row offsets need ordered edges.
cl::TRect Normalized(const cl::TRect& r) {
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
}

} // namespace

// What one PaintTree call keeps while it walks the rows.
struct TVTWindowTree::RowPainter {
    RowPainter(TVTWindowTree& owner, const cl::TRect& area, TVTInternalPaintOptions paintOptions)
        : tree(owner), window(area), options(paintOptions) {}

    TVTWindowTree& tree;
    // The painted area in tree coordinates; its left edge is also the bitmap's logical origin.
    cl::TRect window;
    TVTInternalPaintOptions options;
    cl::TBitmap bitmap;
    // Reused from cell to cell and row to row, so PaintCell has to reset whatever must not carry
    // over.
    TVTPaintInfo info;
    TLineImage lineImage;
    // Kept relative to the top of the row being painted: PaintTree moves it up by the node height
    // after each row.
    cl::TRect selectionRect;
    bool drawRubberBand = false;
    bool useBackground = false;
    // Right edge of the row rectangle: the client width or the tree's full range, whichever is
    // larger.
    int maximumRight = 0;
    // The first column that PaintCell painted, handed to PaintEmptyArea so that its stripes start
    // there. It stays invalid when no cell was painted.
    TColumnIndex firstColumn = InvalidColumn;

    HDC DC() { return bitmap.Canvas().Handle(); }

    // A row of the same height reuses the bitmap. The window origin lets the drawing code use tree
    // X coordinates directly, with Y counted from the top of the row; with window.Left 160, a cell
    // at 200 lands on pixel 40.
    void PrepareBitmap(int height, int mapMode) {
        if (bitmap.Height() != height) {
            // Height 0 first, so the bitmap starts clear.
            bitmap.SetSize(window.Width(), 0);
            bitmap.SetSize(window.Width(), height);
        }
        ::SetMapMode(DC(), mapMode);
        ::SetWindowOrgEx(DC(), window.Left, 0, nullptr);
    }

    void PaintRow(PVNode node, int rowTop, int nodeHeight, int levels);
    void PaintCell(PVNode node, int levels, int vAlign, int buttonTop);
    bool NextCell(TColumnIndex nextColumn, int nodeHeight);
};

// The area named by window, in tree coordinates, is drawn with its top left corner at targetPoint.
// The rows share one RowPainter; the loop advances the target position, the tree position and the
// rubber band by the same height, and these must stay in step.
void TVTWindowTree::PaintTree(cl::TCanvas& target, const cl::TRect& window, cl::TPoint targetPoint,
                              TVTInternalPaintOptions options, cl::TPixelFormat pixelFormat) {
    // The state also blocks nesting: if an event handler causes another paint, that call returns
    // at once and cannot disturb this one.
    if (TreeStates().Contains(tsPainting) || window.IsEmpty()) return;
    DoStateChange({tsPainting});
    // Covers the case of a handler throwing: tsPainting would otherwise stay set and later paints
    // would all return at the test above. The normal end dismisses this and makes an ordinary
    // state change.
    auto leaveQuietly = cl::MakeScopeGuard([this] {
        QuietScope quiet;
        DoStateChange({}, {tsPainting});
    });
    DoBeforePaint(target);
    EnsurePaintResources();
    // Worked out afresh for each paint, so a change of theme takes effect with the next one.
    themedTreeItems_ = false;
    if (ExplorerThemeActive() && HandleAllocated()) {
        const HTHEME theme = cl::ThemeServices().WindowTheme(Handle(), L"TREEVIEW");
        themedTreeItems_ = theme && ::IsThemePartDefined(theme, TVP_TREEITEM, 0);
    }

    const TVTPaintOptions paint = TreeOptions().PaintOptions();
    // Blended selections and themed parts can need an alpha channel, so the bitmap gets 32 bits
    // per pixel in those cases; otherwise the caller's format is kept.
    const bool needsAlpha = CpuHasMmx && (drawSelectionMode_ == smBlendedRectangle ||
                                          TreeStates().Contains(tsUseThemes) || paint.Contains(toUseBlendedSelection));
    RowPainter run(*this, window, options);
    run.bitmap.SetPixelFormat(needsAlpha ? cl::pf32bit : pixelFormat);
    run.bitmap.Canvas().Lock();
    const auto unlock = cl::MakeScopeGuard([&run] { run.bitmap.Canvas().Unlock(); });
    run.info.Canvas = &run.bitmap.Canvas();
    const HDC targetDC = target.Handle();
    const int mapMode = ::GetMapMode(targetDC);

    run.selectionRect = Normalized(newSelRect_);
    run.drawRubberBand = TreeStates().Contains(tsDrawSelecting) && !run.selectionRect.IsEmpty();
    run.maximumRight = std::max(ClientWidth(), static_cast<int>(RangeX()));
    run.useBackground = paint.Contains(toShowBackground) && options.Contains(poBackground) &&
                        dynamic_cast<cl::TBitmap*>(background_.Graphic()) != nullptr && !background_.Graphic()->Empty();
    // The options are narrowed in the run's own copy, so the rows and the empty area follow the
    // same decision. Hiding the selection depends on the focus, unless it is to be hidden at all
    // times.
    if (paint.Contains(toAlwaysHideSelection) || (!Focused() && paint.Contains(toHideSelection)))
        run.options.Exclude(poDrawSelection);
    if (paint.Contains(toHideFocusRect)) run.options.Exclude(poDrawFocusRect);

    int nodeTop = 0;
    PVNode node = GetNodeAt(0, window.Top, false, nodeTop);
    // No node at that height means that the whole window lies in the empty area, so the loop is
    // skipped and the rest starts at window.Top.
    if (node == nullptr) nodeTop = window.Top;
    run.selectionRect = cl::OffsetRect(run.selectionRect, 0, -nodeTop);
    // The first row may start above the window. With window.Top 230, a node starting at 220 and a
    // target Y of 0, drawing begins at -10 and the first 10 lines fall outside the area.
    int targetY = targetPoint.Y + nodeTop - window.Top;
    const int stopY = targetPoint.Y + window.Height();
    int rowTop = nodeTop;
    while (node != nullptr && targetY < stopY) {
        int selectedAncestors = BuildLineImage(node, run.lineImage);
        if (!node->States.Contains(vsInitialized)) InitNode(node);
        if (Selected(node) && !paint.Contains(toChildrenAbove)) ++selectedAncestors;
        // The height is read after measuring, because measuring may change it, and the bitmap, the
        // transfer and the following positions depend on it.
        MeasureItemHeight(node);
        const int nodeHeight = static_cast<int>(NodeHeight(node));
        // A row skipped here still moves the positions below, so with poSelectedOnly the remaining
        // rows keep their places and the gaps are left unpainted.
        if (nodeHeight > 0 && (selectedAncestors > 0 || !run.options.Contains(poSelectedOnly))) {
            run.PrepareBitmap(nodeHeight, mapMode);
            run.PaintRow(node, rowTop, nodeHeight, static_cast<int>(run.lineImage.size()));
            ::BitBlt(targetDC, targetPoint.X, targetY, window.Width(), nodeHeight, run.DC(), window.Left, 0, SRCCOPY);
        }
        targetY += nodeHeight;
        rowTop += nodeHeight;
        run.selectionRect = cl::OffsetRect(run.selectionRect, 0, -nodeHeight);
        node = GetNextVisible(node, true);
    }

    // The last row ended before the bottom of the area. With stopY 300 and targetY 240, a bitmap
    // 60 high covers the rest, its Y again counted from 0.
    if (targetY < stopY) {
        run.bitmap.SetPixelFormat(cl::pf32bit);
        run.PrepareBitmap(stopY - targetY, mapMode);
        PaintEmptyArea(run.bitmap.Canvas(), {window.Left, 0, window.Right, stopY - targetY}, run.firstColumn,
                       run.options, run.useBackground, rowTop);
        // The rubber band has been moved up by the height of the rows passed, so it is now
        // relative to the top of the empty area and joins the part drawn in the last row.
        if (run.drawRubberBand)
            DrawRubberBand(run.bitmap.Canvas(), window.Left, {0, 0, window.Width(), run.bitmap.Height()},
                           run.selectionRect);
        ::BitBlt(targetDC, targetPoint.X, targetY, window.Width(), stopY - targetY, run.DC(), window.Left, 0, SRCCOPY);
    }
    // The after-paint event still runs with tsPainting set, so a nested paint from its handler is
    // turned away too.
    DoAfterPaint(target);
    leaveQuietly.Dismiss();
    DoStateChange({}, {tsPainting});
}

// Draws one row into the bitmap: erase, cells from left to right, drop mark, rubber band.
// PaintTree must have prepared the bitmap for this height and filled lineImage for this node.
void TVTWindowTree::RowPainter::PaintRow(PVNode node, int rowTop, int nodeHeight, int levels) {
    const cl::TRect rowRect{0, 0, maximumRight, nodeHeight};
    // The bitmap starts at 0 for each row, so the parity of the real position is carried over. A
    // row at 37 gets a vertical origin of 1, which keeps a pattern with a period of two pixels
    // unbroken from row to row.
    info.BrushOrigin = {window.Left & 1, rowTop & 1};
    ::SetBrushOrgEx(DC(), info.BrushOrigin.X, info.BrushOrigin.Y, nullptr);
    info.Node = node;
    int vAlign = 0;
    int buttonTop = 0;
    tree.ComputeVerticalAlignments(node, tree.Images() != nullptr, tree.StateImages() != nullptr, vAlign, buttonTop);
    if (!tree.DoBeforeItemPaint(bitmap.Canvas(), node, rowRect)) {
        tree.EraseRow(info, useBackground, rowRect, rowTop);
        TVTreeColumns& columns = tree.Header().Columns();
        info.CellRect = rowRect;
        if (tree.Header().UseColumns()) {
            info.Column = columns.GetFirstVisibleColumn();
            if (info.Column >= 0) {
                info.Position = columns[info.Column].Position();
                info.CellRect.Left = columns[info.Column].UnscrolledLeft();
                info.CellRect.Right = info.CellRect.Left + columns[info.Column].Width();
            }
        } else {
            info.Column = NoColumn;
            info.Position = 0;
        }
        // Does not change during the loop, which ends through NextCell. With columns in use but
        // none visible, no cell is painted, though the row has been erased.
        const bool anyColumn = !tree.Header().UseColumns() || info.Column >= 0;
        while (anyColumn) {
            TColumnIndex nextColumn = InvalidColumn;
            const bool visible = info.Column < 0 || columns[info.Column].Options().Contains(coVisible);
            const bool isMain = info.Column == tree.Header().MainColumn();
            // This path does not go through AdjustCellPaintRect, so the next column has to be
            // found here or the row would end early.
            if (!visible || (options.Contains(poMainOnly) && !isMain)) {
                nextColumn = columns.GetNextVisibleColumn(info.Column);
            } else {
                tree.AdjustCellPaintRect(info, nextColumn);
                // The right edge is exclusive: with window.Left 160, a cell from 60 to 160 is
                // skipped. The clip set by PaintCell is removed afterwards so that the next cell
                // and the row marks are not cut off.
                if (info.CellRect.Right > window.Left) PaintCell(node, levels, vAlign, buttonTop);
                ::SelectClipRgn(DC(), nullptr);
            }
            if (!NextCell(nextColumn, nodeHeight)) break;
        }
        tree.DoAfterItemPaint(bitmap.Canvas(), node, rowRect);
        if (node == tree.DropTargetNode() && tree.TreeOptions().PaintOptions().Contains(toShowDropmark) &&
            options.Contains(poDrawDropMark))
            tree.PaintDropMark(bitmap.Canvas(), node, rowRect);
    }
    // Stands outside the custom-draw test, so the band also crosses rows that the application
    // paints. The target rectangle is in bitmap pixels, hence the separate window.Left.
    if (drawRubberBand)
        tree.DrawRubberBand(bitmap.Canvas(), window.Left, {0, 0, bitmap.Width(), bitmap.Height()}, selectionRect);
}

// Moves info to the next column, or returns false to end the row. The edge test looks at the cell
// just handled, before its rectangle is replaced.
bool TVTWindowTree::RowPainter::NextCell(TColumnIndex nextColumn, int nodeHeight) {
    if (info.CellRect.Left >= window.Right || nextColumn < 0 || !tree.Header().UseColumns()) return false;
    TVTreeColumns& columns = tree.Header().Columns();
    info.Column = nextColumn;
    info.Position = columns[nextColumn].Position();
    info.CellRect.Left = columns[nextColumn].UnscrolledLeft();
    info.CellRect.Right = info.CellRect.Left + columns[nextColumn].Width();
    // PaintCell takes a pixel off the bottom for the horizontal grid line, so top and bottom are
    // set anew; otherwise the loss would add up from cell to cell.
    info.CellRect.Top = 0;
    info.CellRect.Bottom = nodeHeight;
    info.ContentRect.Bottom = nodeHeight;
    return true;
}

// Works in two phases: first the layout, where margin, images and indentation take their share of
// ContentRect, then the drawing, from grid lines and background to tree parts, images and content.
// What the layout leaves over is the room for the content.
void TVTWindowTree::RowPainter::PaintCell(PVNode node, int levels, int vAlign, int buttonTop) {
    const bool useColumns = tree.Header().UseColumns();
    const TColumnIndex column = info.Column;
    const bool isMain = !useColumns || column == tree.Header().MainColumn();
    const TVTPaintOptions paint = tree.TreeOptions().PaintOptions();
    const TVTSelectionOptions selection = tree.TreeOptions().SelectionOptions();
    if (useColumns) {
        const TVTreeColumn& c = tree.Header().Columns()[column];
        info.BidiMode = c.BiDiMode();
        info.Alignment = c.Alignment();
    } else {
        info.BidiMode = tree.UseRightToLeftReading() ? bdRightToLeft : bdLeftToRight;
        info.Alignment = tree.alignment_;
    }
    const bool rightToLeft = info.BidiMode != bdLeftToRight;
    // Right to left mirrors the meaning of the sides: a left-justified column is drawn
    // right-justified and the reverse, while centred stays centred.
    if (rightToLeft && info.Alignment != taCenter)
        info.Alignment = info.Alignment == taLeftJustify ? taRightJustify : taLeftJustify;
    if (firstColumn == InvalidColumn) firstColumn = column;

    info.PaintOptions = options;
    // The editor covers the cell of the column it was opened in, which need
    // not be the focused one (an edit opened for another column).
    const bool edited = tree.TreeStates().Contains(tsEditing) && node == tree.FocusedNode() &&
                        (column == tree.EditColumn() || !useColumns);
    // The edited cell gets no selection, and its content is left out at the end of this method,
    // since the editor stands in its place.
    if (edited) info.PaintOptions.Exclude(poDrawSelection);
    // The test for columns comes first for a reason: without columns, column is NoColumn and must
    // not be used as an index in the last condition.
    if (!useColumns ||
        (tree.Selected(node) && selection.Contains(toFullRowSelect) && options.Contains(poDrawSelection)) ||
        tree.Header().Columns()[column].Options().Contains(coParentColor))
        info.PaintOptions.Exclude(poColumnColor);

    info.NodeWidth = tree.NodeContentWidth(node, column);
    info.ContentRect = info.CellRect;
    if (rightToLeft)
        info.ContentRect.Right -= tree.Margin();
    else
        info.ContentRect.Left += tree.Margin();

    // Clears what the previous cell left behind. The drawing code below takes an ImageIndex of 0
    // or more to mean that there is an image to draw.
    for (TVTImageInfo& slot : info.ImageInfo) slot = {};
    cl::TCustomImageList* checkImages = tree.CheckImages();
    // The order check, state, normal is the order on screen, since each placed image narrows
    // ContentRect for the next. With a margin of 4 and images 16 wide, they stand at 4, 22 and 40
    // from the cell's edge and the content starts at 58.
    if (isMain && tree.TreeOptions().MiscOptions().Contains(toCheckSupport) && checkImages != nullptr) {
        TVTImageInfo& slot = info.Image(iiCheck);
        slot.ImageIndex = tree.CheckImageIndex(node, node->CheckType, node->CheckState, true);
        slot.ImageList = checkImages;
        if (slot.ImageIndex >= 0) tree.PlaceImage(info, iiCheck, rightToLeft, vAlign);
    }
    if (tree.StateImages() != nullptr) {
        tree.FetchImageIndex(info, ikState, tree.StateImages(), iiState);
        if (info.Image(iiState).ImageIndex >= 0) tree.PlaceImage(info, iiState, rightToLeft, vAlign);
    }
    if (tree.Images() != nullptr) {
        tree.FetchImageIndex(info, tree.Selected(node) ? ikSelected : ikNormal, tree.Images(), iiNormal);
        if (info.Image(iiNormal).ImageIndex >= 0) tree.PlaceImage(info, iiNormal, rightToLeft, vAlign);
    }
    // The images were placed as if the node had no indentation; now they and the content move
    // together. With toFixedIndent the depth does not count and the shift is one level.
    if (isMain) tree.ShiftByIndent(info, paint.Contains(toFixedIndent) ? 1 : levels);

    // Keeps drawing inside the column, including what the cell events paint; PaintRow lifts the
    // clip after the cell. The clip is set before the grid lines take their pixel, so they remain
    // inside it.
    if (useColumns) ClipCanvasToArea(bitmap.Canvas(), info.CellRect, nullptr);
    const TColor gridColor = tree.Colors().Color(ciGridLineColor);
    if (info.PaintOptions.Contains(poGridLines) && paint.Contains(toShowHorzGridLines)) {
        int left = info.CellRect.Left;
        int right = info.CellRect.Right;
        // In band mode the main column's line starts behind the indentation: 3 levels of 18 leave
        // 54 pixels free on the side where the tree lines run.
        if (isMain && tree.lineMode_ == lmBands) {
            const int indentation = levels * static_cast<int>(tree.Indent());
            if (rightToLeft)
                right -= indentation;
            else
                left += indentation;
            --right;
        }
        tree.DrawDottedHorizontalLine(bitmap.Canvas(), left, info.CellRect.Bottom - 1, right, gridColor);
        // The grid line's pixel row is taken out of both rectangles, or the background painted
        // next would cover it.
        --info.CellRect.Bottom;
        --info.ContentRect.Bottom;
    }
    if (useColumns && info.PaintOptions.Contains(poGridLines) && paint.Contains(toShowVertGridLines)) {
        const TVTreeColumns& columns = tree.Header().Columns();
        const bool last = column == columns.GetLastVisibleColumn();
        // With automatic sizing the last column ends at the edge of the view, so it gets neither a
        // line nor the lost pixel.
        if (!last || !tree.Header().Options().Contains(hoAutoResize)) {
            // A right-to-left cell that is empty shows no line, but the pixel is given up all the
            // same, so the widths stay equal down the column.
            if (!rightToLeft || !tree.DoGetCellIsEmpty(node, column))
                tree.DrawDottedVerticalLine(bitmap.Canvas(), info.CellRect.Top, info.CellRect.Right - 1,
                                            info.CellRect.Bottom, gridColor);
            --info.CellRect.Right;
            --info.ContentRect.Right;
        }
    }
    tree.PaintCellBackground(info, window.Left, bitmap.Width());

    // Lines, button and check box belong to the tree structure and so appear in the main column
    // alone.
    if (isMain) {
        if (paint.Contains(toShowTreeLines)) tree.DrawTreeLines(info, vAlign, lineImage, levels);
        // The button also depends on the children: it is left out when all of them are hidden and
        // toAutoHideButtons is set.
        if (paint.Contains(toShowButtons) && node->States.Contains(vsHasChildren) &&
            !(node->States.Contains(vsAllChildrenHidden) &&
              tree.TreeOptions().AutoOptions().Contains(toAutoHideButtons)))
            tree.DrawExpandButton(bitmap.Canvas(), node, rightToLeft, buttonTop,
                                  tree.ButtonX(paint.Contains(toFixedIndent) ? 1 : levels), info.CellRect, column);
        if (info.Image(iiCheck).ImageIndex >= 0) tree.DrawCheckImage(info);
    }
    if (info.Image(iiState).ImageIndex >= 0) tree.DrawNodeImage(info, iiState, false);
    if (info.Image(iiNormal).ImageIndex >= 0) tree.DrawNodeImage(info, iiNormal, true);
    if (!edited) tree.PaintNodeContent(info);
    tree.DoAfterCellPaint(bitmap.Canvas(), node, column, info.CellRect);
}

// Leaves the paint info unchanged and just looks up the following column. Without columns the
// result is InvalidColumn, and the row ends after its single cell.
void TVTWindowTree::AdjustCellPaintRect(TVTPaintInfo& paintInfo, TColumnIndex& nextColumn) {
    nextColumn = Header().UseColumns() ? Header().Columns().GetNextVisibleColumn(paintInfo.Column) : InvalidColumn;
}

// Centres the button in one indentation step and adds the steps above it. With an indent of 18 and
// a button 9 wide, 4.5 becomes 4, and level 3 gives 4 + 36 = 40. A fixed indent leaves out the
// steps.
int TVTWindowTree::ButtonX(int levels) const {
    // Halfway rounds to even, as the button has always been placed.
    const double centre = std::nearbyint((static_cast<double>(Indent()) - plusBM_.Width()) / 2.0);
    int x = static_cast<int>(centre);
    if (!TreeOptions().PaintOptions().Contains(toFixedIndent)) x += (levels - 1) * static_cast<int>(Indent());
    return x;
}

// Finds vAlign, the line on which the images are centred, and from it the top of the button.
// PlaceImage later subtracts half an image's height from the same value.
void TVTWindowTree::ComputeVerticalAlignments(PVNode node, bool showImages, bool showStateImages, int& vAlign,
                                              int& buttonTop) {
    const int height = static_cast<int>(NodeHeight(node));
    const int align = node->Align;
    switch (nodeAlignment_) {
    case naFromBottom:
        vAlign = height - align;
        break;
    case naFromTop:
        vAlign = align;
        break;
    case naProportional: {
        // Remains negative if there is neither an image list nor a button to measure; the
        // percentage then applies to the full row height.
        int imageHeight = -1;
        if (showImages)
            imageHeight = Images()->Height();
        else if (showStateImages)
            imageHeight = StateImages()->Height();
        else if (TreeOptions().PaintOptions().Contains(toShowButtons))
            imageHeight = plusBM_.Height();
        // The percentage is applied to the free space, so that an image stays inside the row at
        // both 0 and 100. A row of 18 with an image of 16 and an Align of 50 gives 1 + 8 = 9, and
        // a button 9 high then starts at 5.
        if (imageHeight >= 0)
            vAlign = ::MulDiv(height - imageHeight, align, 100) + imageHeight / 2;
        else
            vAlign = ::MulDiv(height, align, 100);
        break;
    }
    }
    buttonTop = vAlign - plusBM_.Height() / 2;
}

// Puts the image at the leading edge of ContentRect and takes its width plus a gap of 2 from
// there. The image list must already be set; PaintCell calls this just for slots with a valid
// index.
void TVTWindowTree::PlaceImage(TVTPaintInfo& paintInfo, TVTImageInfoIndex slot, bool rightToLeft, int vAlign) {
    TVTImageInfo& image = paintInfo.Image(slot);
    const int width = image.ImageList->Width();
    const int height = image.ImageList->Height();
    if (rightToLeft) {
        image.PosX = paintInfo.ContentRect.Right - width;
        paintInfo.ContentRect.Right -= width + 2;
    } else {
        image.PosX = paintInfo.ContentRect.Left;
        paintInfo.ContentRect.Left += width + 2;
    }
    image.PosY = paintInfo.ContentRect.Top + vAlign - height / 2;
}

void TVTWindowTree::ShiftByIndent(TVTPaintInfo& paintInfo, int levels) {
    int shift = levels * static_cast<int>(Indent());
    if (paintInfo.BidiMode != bdLeftToRight) shift = -shift;
    // The sign picks the edge: left to right, 3 levels of 18 move the left edge by 54; right to
    // left, the right edge moves by -54. The image positions take the same signed shift, and slots
    // without an image are moved too but not drawn.
    if (shift > 0)
        paintInfo.ContentRect.Left += shift;
    else
        paintInfo.ContentRect.Right += shift;
    for (const TVTImageInfoIndex slot : {iiNormal, iiState, iiCheck}) paintInfo.Image(slot).PosX += shift;
}

// Asks the application first, then fills according to the action it chose. Whatever the action,
// the after-erase event follows.
void TVTWindowTree::EraseRow(TVTPaintInfo& paintInfo, bool useBackground, const cl::TRect& r, int rowTop) {
    cl::TCanvas& canvas = *paintInfo.Canvas;
    TColor color = Color();
    TItemEraseAction action = eaDefault;
    DoBeforeItemErase(canvas, paintInfo.Node, r, color, action);
    const HDC dc = canvas.Handle();
    const auto fill = [&](TColor fillColor) {
        cl::UniqueBrush brush(::CreateSolidBrush(cl::ToCOLORREF(fillColor)));
        const RECT rect = cl::ToRECT(r);
        ::FillRect(dc, &rect, brush.Get());
    };
    switch (action) {
    // The colour from the handler counts only with this action; the default action fills with the
    // tree's own colour again.
    case eaColor:
        fill(color);
        break;
    // Nothing is filled, so the row keeps what the handler has painted.
    case eaNone:
        break;
    case eaDefault:
        if (useBackground) {
            PaintBackgroundPicture(canvas, r, {-EffectiveOffsetX(), rowTop});
        } else {
            const TVTPaintOptions paint = TreeOptions().PaintOptions();
            const bool fullRowSelection = paintInfo.PaintOptions.Contains(poDrawSelection) &&
                                          TreeOptions().SelectionOptions().Contains(toFullRowSelect) &&
                                          Selected(paintInfo.Node) && !paint.Contains(toUseBlendedSelection) &&
                                          !ExplorerThemeActive();
            fill(Color());
            if (fullRowSelection) {
                cl::TRect band = r;
                // The band ends one pixel early so that it does not run under the horizontal grid
                // line at the bottom of the row.
                if (paint.Contains(toShowHorzGridLines)) --band.Bottom;
                cl::UniqueBrush brush(::CreateSolidBrush(cl::ToCOLORREF(SelectionColor())));
                cl::UniquePen pen(::CreatePen(PS_SOLID, 1, cl::ToCOLORREF(SelectionBorderColor())));
                // The old brush and pen are selected back before the new ones are freed at the end
                // of the block, because GDI does not delete a pen or brush properly while a device
                // context still holds it.
                const HGDIOBJ oldBrush = ::SelectObject(dc, brush.Get());
                const HGDIOBJ oldPen = ::SelectObject(dc, pen.Get());
                const int radius = static_cast<int>(selectionCurveRadius_);
                ::RoundRect(dc, band.Left, band.Top, band.Right, band.Bottom, radius, radius);
                ::SelectObject(dc, oldPen);
                ::SelectObject(dc, oldBrush);
            }
        }
        break;
    }
    DoAfterItemErase(canvas, paintInfo.Node, r);
}

// Tries the ways of filling in order: the application's handler, the background picture, the plain
// tree colour, and last the column stripes that carry on below the rows. areaTop is the area's
// tree position, which keeps the picture in line with the rows above.
void TVTWindowTree::PaintEmptyArea(cl::TCanvas& canvas, const cl::TRect& r, TColumnIndex firstColumn,
                                   TVTInternalPaintOptions options, bool useBackground, int areaTop) {
    const HDC dc = canvas.Handle();
    if (DoPaintBackground(canvas, r)) return;
    const auto fill = [dc](const cl::TRect& area, TColor color) {
        if (area.IsEmpty()) return;
        cl::UniqueBrush brush(::CreateSolidBrush(cl::ToCOLORREF(color)));
        const RECT rect = cl::ToRECT(area);
        ::FillRect(dc, &rect, brush.Get());
    };
    if (useBackground) {
        PaintBackgroundPicture(canvas, r, {-EffectiveOffsetX(), areaTop});
        return;
    }
    if (!Header().UseColumns()) {
        fill(r, Color());
        return;
    }
    const TVTreeColumns& columns = Header().Columns();
    const TVTPaintOptions paint = TreeOptions().PaintOptions();
    const bool gridLines =
        options.Contains(poGridLines) && paint.Contains(toFullVertGridLines) && paint.Contains(toShowVertGridLines);
    TColumnIndex column = firstColumn;
    // No cell was painted, for example in an empty tree, so the first column reaching into the
    // area is looked up. With r.Left 160, a column from 60 to 160 is passed over and one from 160
    // to 240 is taken.
    if (column < 0) {
        for (column = columns.GetFirstVisibleColumn(); column >= 0; column = columns.GetNextVisibleColumn(column))
            if (columns[column].UnscrolledLeft() + columns[column].Width() > r.Left) break;
    }
    const TColumnIndex lastColumn = columns.GetLastVisibleColumn();
    int left = r.Left;
    for (; column >= 0 && left < r.Right; column = columns.GetNextVisibleColumn(column)) {
        const TVTreeColumn& c = columns[column];
        cl::TRect stripe{c.UnscrolledLeft(), r.Top, c.UnscrolledLeft() + c.Width(), r.Bottom};
        // The same rule for the last column as in PaintCell, so the lines go on where those of the
        // rows end.
        const bool line = gridLines && (column != lastColumn || !Header().Options().Contains(hoAutoResize));
        if (line) {
            DrawDottedVerticalLine(canvas, stripe.Top, stripe.Right - 1, stripe.Bottom,
                                   Colors().Color(ciGridLineColor));
            // The stripe gives up the line's pixel column, since the fill that follows would
            // otherwise paint over it.
            --stripe.Right;
        }
        fill(stripe, c.Options().Contains(coParentColor) ? Color() : c.Color());
        // Marks how far the stripes reach, including the grid line's pixel. If the last column
        // ends at 400 and the area at 560, the fill after the loop covers 400 to 560.
        left = c.UnscrolledLeft() + c.Width();
    }
    fill({std::max(left, r.Left), r.Top, r.Right, r.Bottom}, Color());
}

// Draws nothing unless the graphic is a bitmap with content. The offset ties r to the tree: its Y
// is the position of r's top, so neighbouring rows, each drawn into a bitmap starting at 0, show
// adjoining parts of the picture.
void TVTWindowTree::PaintBackgroundPicture(cl::TCanvas& canvas, const cl::TRect& r, cl::TPoint offset) {
    auto* picture = dynamic_cast<cl::TBitmap*>(background_.Graphic());
    if (picture == nullptr || picture->Empty()) return;
    const HDC dc = canvas.Handle();
    const int width = picture->Width();
    const int height = picture->Height();
    const HDC source = picture->Canvas().Handle();
    if (TreeOptions().PaintOptions().Contains(toStaticBackground)) {
        // The picture may cover just part of r or have transparent pixels, so the ground is filled
        // first.
        cl::UniqueBrush brush(::CreateSolidBrush(cl::ToCOLORREF(Color())));
        const RECT rect = cl::ToRECT(r);
        ::FillRect(dc, &rect, brush.Get());
        const cl::TRect placed{backgroundOffsetX_ - offset.X, backgroundOffsetY_ - offset.Y,
                               backgroundOffsetX_ - offset.X + width, backgroundOffsetY_ - offset.Y + height};
        const cl::TRect part = cl::IntersectRect(placed, r);
        if (part.IsEmpty()) return;
        if (picture->Transparent())
            ::TransparentBlt(dc, part.Left, part.Top, part.Width(), part.Height(), source, part.Left - placed.Left,
                             part.Top - placed.Top, part.Width(), part.Height(),
                             static_cast<UINT>(cl::ColorToRGB(picture->TransparentColor())));
        else
            ::BitBlt(dc, part.Left, part.Top, part.Width(), part.Height(), source, part.Left - placed.Left,
                     part.Top - placed.Top, SRCCOPY);
        return;
    }
    // The remainder in C++ takes the sign of the dividend, so negative positions are lifted into
    // range: for -5 and a size of 32, -5 becomes 27. The size must not be 0.
    const auto phase = [](int value, int size) {
        const int m = value % size;
        return m < 0 ? m + size : m;
    };
    const int phaseX = phase(r.Left + offset.X + backgroundOffsetX_, width);
    int y = r.Top;
    int sourceY = phase(r.Top + offset.Y + backgroundOffsetY_, height);
    while (y < r.Bottom) {
        // The first tile may start inside the picture: with a width of 32 and a start of 27, the
        // first piece is 5 wide and the following ones begin at 0. The minimum also cuts the last
        // piece at the edge of r.
        const int rowHeight = std::min(height - sourceY, r.Bottom - y);
        int x = r.Left;
        int sourceX = phaseX;
        while (x < r.Right) {
            const int tileWidth = std::min(width - sourceX, r.Right - x);
            ::BitBlt(dc, x, y, tileWidth, rowHeight, source, sourceX, sourceY, SRCCOPY);
            x += tileWidth;
            sourceX = 0;
        }
        y += rowHeight;
        // After the first strip the picture is used from its top line again.
        sourceY = 0;
    }
}

} // namespace tv
