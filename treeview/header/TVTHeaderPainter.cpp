// Header painting happens in an off-screen bitmap of the header's size; the
// asked-for part is copied to the target at the end, so a column drag, the
// non-client paint and printing all get the same picture.
#include "treeview/header/TVTHeaderPainter.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WinColor.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/window/TThemeServices.h"
#include "classlib/image/Color.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/header/TVTHeaderBitmap.h"
#include "treeview/shared/VTTextHelpers.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/tree/TVTWindowTree.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace tv {

namespace {

// The header's check boxes are the tree's own, so they match the check boxes
// of the nodes.
cl::TCustomImageList* HeaderCheckImages(TVTWindowTree& tree) {
    // The list can be null here; ImageSize and DrawListImage both accept that, giving an empty
    // size and drawing nothing.
    return tree.CheckImagesOfKind(tree.CheckImageKind());
}

// FillRect leaves out the right and bottom edges of the rectangle, so neighbouring rectangles that
// share an edge value do not overlap.
void FillSolid(HDC dc, const cl::TRect& r, COLORREF color) {
    const RECT rect = cl::ToRECT(r);
    const cl::UniqueBrush brush(::CreateSolidBrush(color));
    ::FillRect(dc, &rect, brush.Get());
}

// LineTo does not paint its end point, so callers pass an end one pixel past the last one wanted:
// a line from y 0 to y 20 colours rows 0 to 19.
void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF color) {
    const cl::UniquePen pen(::CreatePen(PS_SOLID, 1, color));
    // Declared after the pen so that it is destroyed first: GDI cannot delete a pen while it is
    // still selected into a DC.
    const cl::ObjectSelection selection(dc, pen.Get());
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
}

// The plain styles' edges: normal, pressed and the hot plate.
struct EdgeStyle {
    UINT edge;
    UINT flags;
};

// Chooses the DrawEdge arguments for one cell. BF_MIDDLE is in every result, so the edge call
// fills the cell's interior as well. A pressed cell gets all four sides whatever rightBorder says.
EdgeStyle CellEdge(TVTHeaderStyle style, bool pressed, bool hotPlate, bool rightBorder) {
    const UINT right = rightBorder ? BF_RIGHT : 0;
    const UINT open = BF_LEFT | BF_TOP | BF_BOTTOM;
    switch (style) {
    case hsThickButtons:
        if (pressed) return {EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT | BF_ADJUST | BF_FLAT};
        return {EDGE_RAISED, open | BF_MIDDLE | BF_SOFT | BF_ADJUST | right};
    case hsFlatButtons:
        if (pressed) return {BDR_SUNKENOUTER, BF_RECT | BF_MIDDLE | BF_ADJUST};
        return {BDR_RAISEDINNER, open | BF_MIDDLE | BF_ADJUST | right};
    // Plates end up here. PaintCellBackground handles hsXPStyle before it asks for an edge, so
    // that style does not reach this function from there.
    default:
        if (pressed) return {BDR_SUNKENOUTER, BF_RECT | BF_MIDDLE | BF_ADJUST};
        if (hotPlate) return {BDR_RAISEDINNER, open | BF_MIDDLE | BF_ADJUST | right};
        return {BDR_RAISEDINNER, BF_RECT | BF_MIDDLE | BF_SOFT | BF_ADJUST | right};
    }
}

// The header font as a GDI font.
cl::UniqueFont MakeHeaderFont(const TVTHeaderFont& font) {
    // Zeroed first, because only some fields are set below and the face name relies on the zeros
    // for its terminator.
    LOGFONTW log{};
    log.lfHeight = font.Height;
    log.lfWeight = font.Style.Contains(cl::fsBold) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = font.Style.Contains(cl::fsItalic);
    log.lfUnderline = font.Style.Contains(cl::fsUnderline);
    log.lfStrikeOut = font.Style.Contains(cl::fsStrikeOut);
    log.lfCharSet = DEFAULT_CHARSET;
    log.lfPitchAndFamily = font.Pitch == fpFixed ? FIXED_PITCH : font.Pitch == fpVariable ? VARIABLE_PITCH : 0;
    // At most 31 of the 32 face name characters are copied; a longer name is cut and the last
    // character stays zero.
    const std::size_t length = std::min<std::size_t>(font.Name.size(), LF_FACESIZE - 1);
    std::copy_n(font.Name.begin(), length, log.lfFaceName);
    return cl::UniqueFont(::CreateFontIndirectW(&log));
}

// Gives the canvas the same font the DC has selected, so a draw handler working through the canvas
// starts with the header's font and colour.
void CanvasTakesHeaderFont(cl::TCanvas& canvas, const TVTHeaderFont& font) {
    canvas.Font().SetName(font.Name);
    canvas.Font().SetHeight(font.Height);
    canvas.Font().SetColor(font.Color);
    canvas.Font().SetStyle(font.Style);
}

// A missing list counts as a zero size, so the layout sums need no separate case for it.
cl::TSize ImageSize(cl::TCustomImageList* images) {
    return images != nullptr ? cl::TSize{images->Width(), images->Height()} : cl::TSize{};
}

void DrawListImage(cl::TCustomImageList* images, HDC dc, int x, int y, int index) {
    if (images != nullptr) ::ImageList_Draw(images->Handle(), index, dc, x, y, ILD_TRANSPARENT);
}

void DrawUtilityImage(HDC dc, int x, int y, int index) {
    DrawListImage(UtilityImages(), dc, x, y, index);
}

// Every mode other than bdLeftToRight counts as right to left.
bool IsRightToLeft(const TVTreeColumn& column) {
    return column.BiDiMode() != bdLeftToRight;
}

// The positions inside one caption cell (cell coordinates) while they are
// worked out: header glyph, sort glyph and text.
struct CellLayout {
    // Order of use: the caller fills in the sizes and flags, PlaceVertically sets the Y values,
    // one of the three horizontal placements sets the X values, and Clamp comes last because it
    // moves the glyphs out of cell coordinates.
    int width = 0;
    int height = 0;
    bool rtl = false;
    int margin = 0;
    int spacing = 0;
    // The gap beside the text. LayoutHeaderCell makes it 0 for an empty caption, so that a lone
    // glyph is not pushed aside by text that is not there.
    int textSpacing = 0;
    TVTHeaderColumnLayout layout = blGlyphLeft;
    bool useGlyph = false;
    bool useSort = false;
    // The two glyph sizes stay zero while their glyph is unused; several sums below subtract them
    // without testing the flags.
    cl::TSize glyphSize;
    cl::TSize sortSize;
    cl::TSize textSize;
    cl::TPoint glyph;
    cl::TPoint sort;
    cl::TPoint text;

    bool SideBySide() const { return layout == blGlyphLeft || layout == blGlyphRight; }

    // Sets Y for glyph and text only; the sort glyph's Y comes from LayoutHeaderCell. In the
    // stacked layouts the pair is centred as one block: height 40, glyph 16, text 13 and gap 3
    // leave 8, so with the glyph on top it starts at 4 and the text at 23.
    void PlaceVertically() {
        const int stacked = height - glyphSize.cy - textSize.cy - textSpacing;
        if (SideBySide() || !useGlyph) {
            glyph.Y = (height - glyphSize.cy) / 2;
            // Text taller than the cell starts at the top, so its first line stays visible and the
            // overflow falls off the bottom.
            text.Y = textSize.cy < height ? (height - textSize.cy) / 2 : 0;
        } else if (layout == blGlyphTop) {
            glyph.Y = stacked / 2;
            text.Y = glyph.Y + glyphSize.cy + textSpacing;
        } else {
            text.Y = stacked / 2;
            glyph.Y = text.Y + textSize.cy + textSpacing;
        }
    }

    // Works from left to right, with x as the next free position. With margin 4, a glyph of 16,
    // text of 50 and both gaps 3, the glyph goes to 4, the text to 23 and a left-to-right sort
    // glyph to 76.
    void PlaceLeftAligned() {
        int x = margin;
        // Right to left, the sort glyph sits on the left side of the text, so it must take its
        // room before anything else is placed.
        if (rtl && useSort) {
            sort.X = x;
            x += sortSize.cx + spacing;
        }
        if (SideBySide()) {
            if (useGlyph && layout == blGlyphLeft) {
                glyph.X = x;
                x += glyphSize.cx + spacing;
            }
            text.X = x;
            x += textSize.cx + textSpacing;
            if (useGlyph && layout == blGlyphRight) {
                glyph.X = x;
                x += glyphSize.cx + spacing;
            }
        } else {
            text.X = x;
            if (useGlyph) {
                // A stacked glyph is centred in the cell, but not to the left of x, where it would
                // run into the margin or a sort glyph already placed.
                glyph.X = std::max((width - glyphSize.cx) / 2, x);
                // The sort glyph has to clear whichever of the two reaches further right, the text
                // or the glyph.
                x = std::max(text.X + textSize.cx + textSpacing, glyph.X + glyphSize.cx + spacing);
            } else {
                x += textSize.cx + textSpacing;
            }
        }
        if (!rtl && useSort) sort.X = x;
    }

    // Mirror of PlaceLeftAligned: x is the right limit still free. Width 100, margin 4, sort glyph
    // 16 and gaps 3 put the sort glyph at 80 and x at 77; text of 50 then starts at 27 and a left
    // glyph of 16 at 8.
    void PlaceRightAligned() {
        int x = width - margin;
        if (!rtl && useSort) {
            sort.X = x - sortSize.cx;
            x -= sortSize.cx + spacing;
        }
        // Left edge of what has been placed so far; it is needed only for the right-to-left sort
        // glyph at the end.
        int d = 0;
        if (SideBySide()) {
            if (useGlyph && layout == blGlyphRight) {
                glyph.X = x - glyphSize.cx;
                x -= glyphSize.cx + spacing;
            }
            text.X = x - textSize.cx;
            d = text.X - textSpacing;
            if (useGlyph && layout == blGlyphLeft) {
                glyph.X = d - glyphSize.cx;
                d -= glyphSize.cx + spacing;
            }
        } else {
            text.X = x - textSize.cx;
            d = text.X - textSpacing;
            if (useGlyph) {
                glyph.X = (width - glyphSize.cx) / 2;
                // A centred glyph that comes too close to the right limit is pulled left until it
                // ends one gap before it.
                if (glyph.X + glyphSize.cx > x - spacing) glyph.X = x - glyphSize.cx - spacing;
                d = std::min(d, glyph.X - spacing);
            }
        }
        if (rtl && useSort) sort.X = d - sortSize.cx;
    }

    // Side by side, glyph, gap and text are centred as a group and the sort glyph is then hung on
    // without moving them. Width 100 with glyph 16, gap 3 and text 41 starts the group at 20, the
    // text at 39 and, left to right, the sort glyph at 83.
    void PlaceCentred() {
        if (SideBySide()) {
            int d = (width - glyphSize.cx - textSpacing - textSize.cx) / 2;
            if (useGlyph && layout == blGlyphLeft) {
                glyph.X = d;
                d += glyphSize.cx + textSpacing;
            }
            text.X = d;
            if (useGlyph && layout == blGlyphRight) glyph.X = d + textSize.cx + textSpacing;
        } else {
            glyph.X = (width - glyphSize.cx) / 2;
            // Stacked text moves left by half the sort glyph's width, so that text and sort glyph
            // together look roughly centred.
            text.X = (width - textSize.cx) / 2 - (useSort ? sortSize.cx / 2 : 0);
        }
        if (!useSort) return;
        // The sort glyph goes outside the combined span of text and glyph, since in the stacked
        // layouts either one can be the wider.
        int leftmost = text.X;
        int rightmost = text.X + textSize.cx;
        if (useGlyph) {
            leftmost = std::min(leftmost, glyph.X);
            rightmost = std::max(rightmost, glyph.X + glyphSize.cx);
        }
        sort.X = rtl ? leftmost - spacing - sortSize.cx : rightmost + spacing;
    }

    // Keeps everything inside the margins, the sort glyph first, and moves
    // the glyphs to the cell; answers the text bounds in cell coordinates.
    cl::TRect Clamp(const cl::TRect& cell) {
        // lo and hi bound the room still free. Each glyph takes its share from them in turn, so
        // the text, handled last, is the part that gives way in a narrow cell.
        int lo = margin;
        int hi = width - margin;
        if (useSort) {
            if (!rtl) {
                if (sort.X + sortSize.cx > hi) sort.X = hi - sortSize.cx;
                // Taken before sort.X is raised to the margin. With width 20, margin 4, sort glyph
                // 16 and gap 3, sort.X is first 0, which makes hi -3, and then 4. No room is left
                // for the image, and PaintCellContent leaves it out when the two overlap.
                hi = sort.X - spacing;
                sort.X = std::max(sort.X, lo);
            } else {
                lo = sort.X + sortSize.cx + spacing;
            }
            // Moved to the cell only now, because lo and hi above are worked out from the
            // cell-relative position.
            sort = {sort.X + cell.Left, sort.Y + cell.Top};
        }
        if (useGlyph) {
            if (glyph.X + glyphSize.cx > hi) glyph.X = hi - glyphSize.cx;
            if (layout == blGlyphRight) hi = glyph.X - spacing;
            glyph.X = std::max(glyph.X, lo);
            if (layout == blGlyphLeft) lo = glyph.X + glyphSize.cx + spacing;
            glyph = {glyph.X + cell.Left, glyph.Y + cell.Top};
        }
        // The text's start is kept inside and only its right end is cut, so a long caption loses
        // its tail and not its beginning.
        text.X = std::max(text.X, lo);
        cl::TRect bounds = cl::Bounds(text.X, text.Y, textSize.cx, textSize.cy);
        bounds.Right = std::min(bounds.Right, hi);
        return cl::OffsetRect(bounds, cell.Left, cell.Top);
    }
};

} // namespace

// What one PaintHeader call carries from cell to cell.
struct TVTHeaderPainter::PaintPass {
    // The DC of the off-screen bitmap, not the one PaintHeader was given; the canvas is bound to
    // the same DC.
    HDC target = nullptr;
    cl::TCanvas canvas;
    // Reused for every cell. SetCellFlags has to refill it each time, or a cell would show the
    // state of the one before.
    THeaderPaintInfo info;
    // The elements the advanced handler wants to draw itself; the standard drawing leaves these
    // out.
    THeaderPaintElements requested;
    bool advancedOwnerDraw = false;
    bool ownerDraw = false;
    bool themed = false;
};

void TVTHeaderPainter::PaintHeader(HDC dc, const cl::TRect& r, int hOffset) {
    TVTHeader& header = tree_.Header();
    TVTreeColumns& columns = header.Columns();
    // Only the size of the tree's header rectangle is used; painting has its origin at 0, 0.
    const cl::TRect headerRect{0, 0, tree_.HeaderRect().Width(), tree_.HeaderRect().Height()};
    const cl::UniqueFont font = MakeHeaderFont(header.Font());
    const TVTHeaderBitmap bitmap(dc, std::max(r.Width(), headerRect.Right), headerRect.Bottom);
    // Declared after the font and the bitmap, so it ends before them and neither is destroyed
    // while the font is still selected.
    const cl::ObjectSelection fontSelection(bitmap.DC(), font.Get());
    PaintPass pass;
    pass.target = bitmap.DC();
    pass.canvas.SetHandle(pass.target);
    CanvasTakesHeaderFont(pass.canvas, header.Font());
    pass.info.TargetCanvas = &pass.canvas;
    const bool ownerDrawOption =
        header.Options().Contains(hoOwnerDraw) && !tree_.ComponentState().Contains(cl::csDesigning);
    // Advanced drawing needs both handlers, one to name the elements and one to draw them. With
    // only one assigned, the simple OnHeaderDraw is used if it is set. The two ways are never
    // active together.
    pass.advancedOwnerDraw = ownerDrawOption && tree_.OnAdvancedHeaderDraw && tree_.OnHeaderDrawQueryElements;
    pass.ownerDraw = ownerDrawOption && tree_.OnHeaderDraw && !pass.advancedOwnerDraw;
    pass.themed = tree_.TreeStates().Contains(tsUseThemes);

    PaintBackground(pass, r, headerRect);

    // Cells are placed from the header's left edge whatever part is painted,
    // so that a partial paint shows the same captions as a full one.
    int runRight = headerRect.Left;
    if (tree_.UseRightToLeftReading()) runRight += tree_.RightToLeftScrollOffset(false);
    // The right border can be dropped only for the last position, and only when the style is not
    // thick buttons, the columns auto-resize and the tree has a single-line border.
    const bool rightBorderAlways =
        header.Style() == hsThickButtons || !header.Options().Contains(hoAutoResize) || tree_.BorderStyle() != bsSingle;
    const std::vector<TColumnIndex>& order = columns.PositionToIndex();
    bool offsetApplied = false;
    for (std::size_t position = 0; position < order.size(); ++position) {
        TVTreeColumn& column = columns[order[position]];
        if (!column.Options().Contains(coVisible)) continue;
        // The scroll offset is added once, at the first visible column that is not fixed, so
        // visible fixed columns before it stay in place. A fixed column of 50 followed by columns
        // of 100 and 80, with hOffset -30, gives cells starting at 0, 20 and 120.
        if (!offsetApplied && !column.Options().Contains(coFixed)) {
            runRight += hOffset;
            offsetApplied = true;
        }
        // A negative width gives an empty cell here instead of an inverted rectangle.
        const cl::TRect cell{runRight, r.Top, std::max(runRight + column.Width(), runRight), r.Bottom};
        // Advanced before the visibility tests below, so that a skipped column still pushes the
        // following ones along.
        runRight += column.Width();
        if (cell.Right <= r.Left) continue;
        if (cell.Left >= r.Right) break;
        // Restores the clip region at the end of each pass. Clipping can only shrink the region,
        // so without this the second cell would be cut by the first one's and vanish.
        const cl::SavedDC clipScope(pass.target);
        ::IntersectClipRect(pass.target, std::max(cell.Left, r.Left), cell.Top, std::min(cell.Right, r.Right),
                            cell.Bottom);
        SetCellFlags(pass, column, cell, rightBorderAlways || position + 1 < order.size());
        // Cleared so that the cell does not inherit what was requested for the background or for
        // the previous cell.
        pass.requested = {};
        if (pass.advancedOwnerDraw) tree_.DoHeaderDrawQueryElements(pass.info, pass.requested);
        // The simple handler draws the whole cell of an owner-draw column, so neither background
        // nor content follows. Other columns are painted the standard way even when the handler is
        // set.
        if (pass.ownerDraw && column.Style() == vsOwnerDraw) {
            const cl::SavedDC saved(pass.target);
            tree_.DoHeaderDraw(pass.canvas, &column, cell, pass.info.IsHoverIndex, pass.info.IsDownIndex,
                               pass.info.DropMark);
            pass.canvas.Refresh();
            continue;
        }
        PaintCellBackground(pass, column, cell);
        PaintCellContent(pass, column, cell);
    }
    // The canvas lets go of the DC while the bitmap still exists; the copy below uses the DC
    // directly.
    pass.canvas.SetHandle(nullptr);
    ::BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), pass.target, r.Left, r.Top, SRCCOPY);
}

// Whatever the handler changes in the DC, such as font, colours or clipping, is undone on return,
// so it cannot affect the parts drawn later.
void TVTHeaderPainter::AdvancedDraw(PaintPass& pass, THeaderPaintElements elements) {
    const cl::SavedDC saved(pass.target);
    tree_.DoAdvancedHeaderDraw(pass.info, elements);
    pass.canvas.Refresh();
}

// Fills the area behind the cells, including any part that no column covers. It runs before any
// SetCellFlags call, so of the paint info only the canvas and this rectangle are set here.
void TVTHeaderPainter::PaintBackground(PaintPass& pass, const cl::TRect& r, const cl::TRect& headerRect) {
    const TVTHeader& header = tree_.Header();
    pass.info.PaintRectangle = r;
    if (pass.advancedOwnerDraw) tree_.DoHeaderDrawQueryElements(pass.info, pass.requested);
    if (pass.requested.Contains(hpeBackground))
        AdvancedDraw(pass, {hpeBackground});
    else if (pass.themed)
        cl::ThemeServices().DrawElement(pass.target, cl::TThemeServices::HeaderItemRight(HIRS_NORMAL), r);
    else if (header.Style() == hsXPStyle)
        DrawXPHeaderCell(pass.target, headerRect, false, false, false);
    else
        FillSolid(pass.target, r, cl::ToCOLORREF(header.Background()));
}

void TVTHeaderPainter::SetCellFlags(PaintPass& pass, TVTreeColumn& column, const cl::TRect& cell, bool rightBorder) {
    const TVTHeader& header = tree_.Header();
    const TVTreeColumns& columns = header.Columns();
    const TVTColumnOptions options = column.Options();
    const TColumnIndex index = column.Index();
    THeaderPaintInfo& info = pass.info;
    info.Column = &column;
    info.PaintRectangle = cell;
    info.TextRectangle = {};
    // Hover counts only with hot tracking on and the column enabled; the later drawing steps can
    // rely on this flag alone.
    info.IsHoverIndex =
        index == columns.HoverIndex() && header.Options().Contains(hoHotTrack) && options.Contains(coEnabled);
    info.IsDownIndex = index == columns.DownIndex();
    info.DropMark = dmmNone;
    // The dragged column itself gets no mark, even while it is the drop target.
    if (options.Contains(coShowDropMark) && index == columns.DropTarget() && index != columns.DragIndex())
        info.DropMark = columns.DropBefore() ? dmmLeft : dmmRight;
    info.IsEnabled = options.Contains(coEnabled) && tree_.Enabled();
    // A check box counts as a header glyph even without header images. Without a check box, the
    // flag implies that the image list exists, and PaintCellContent relies on that.
    info.ShowHeaderGlyph = header.Options().Contains(hoShowImages) &&
                           ((tree_.HeaderImages() != nullptr && column.ImageIndex() >= 0) || column.CheckBox());
    info.ShowSortGlyph = index == header.SortColumn() && header.Options().Contains(hoShowSortGlyphs);
    info.ShowRightBorder = rightBorder;
    info.GlyphPos = {};
    info.SortGlyphPos = {};
}

// The first match wins: the advanced handler, then the theme, then the drawn XP look, then the
// plain edges.
void TVTHeaderPainter::PaintCellBackground(PaintPass& pass, const TVTreeColumn& column, const cl::TRect& cell) {
    const THeaderPaintInfo& info = pass.info;
    const TVTHeaderStyle style = tree_.Header().Style();
    if (pass.requested.Contains(hpeBackground)) {
        AdvancedDraw(pass, {hpeBackground});
    } else if (pass.themed) {
        // Pressed goes before hot, since a column under the mouse button is usually hovered too.
        const int state = info.IsDownIndex ? HIS_PRESSED : info.IsHoverIndex ? HIS_HOT : HIS_NORMAL;
        cl::ThemeServices().DrawElement(pass.target, cl::TThemeServices::HeaderItem(state), cell);
    } else if (style == hsXPStyle) {
        DrawXPHeaderCell(pass.target, cell, info.IsHoverIndex, info.IsDownIndex, info.ShowRightBorder);
    } else {
        const TVTColumnOptions options = column.Options();
        const bool hotPlate =
            style == hsPlates && info.IsHoverIndex && options.Contains(coAllowClick) && options.Contains(coEnabled);
        const EdgeStyle edge = CellEdge(style, info.IsDownIndex, hotPlate, info.ShowRightBorder);
        // A copy, because BF_ADJUST makes DrawEdge shrink the rectangle it is given.
        RECT rect = cl::ToRECT(cell);
        ::DrawEdge(pass.target, &rect, edge.edge, edge.flags);
    }
}

void TVTHeaderPainter::PaintCellContent(PaintPass& pass, TVTreeColumn& column, const cl::TRect& cell) {
    THeaderPaintInfo& info = pass.info;
    const TVTHeader& header = tree_.Header();
    HDC target = pass.target;
    // Content keeps 2 pixels away from the cell's edges. The advanced handler therefore sees a
    // smaller rectangle for the content than it did for the background.
    info.PaintRectangle = {cell.Left + 2, cell.Top + 2, cell.Right - 2, cell.Bottom - 2};
    // Keeps an ampersand in a caption as a plain character instead of an underline mark. Left
    // alignment needs no flag of its own, as DT_LEFT is zero.
    UINT drawFormat = DT_NOPREFIX;
    if (column.CaptionAlignment() == taRightJustify) drawFormat |= DT_RIGHT;
    if (column.CaptionAlignment() == taCenter) drawFormat |= DT_CENTER;
    if (IsRightToLeft(column)) drawFormat |= DT_RTLREADING;
    cl::TPoint glyphPos;
    cl::TPoint sortGlyphPos;
    LayoutHeaderCell(column, target, info.PaintRectangle, info.ShowHeaderGlyph, info.ShowSortGlyph, glyphPos,
                     sortGlyphPos, info.TextRectangle, drawFormat);
    // A pressed cell shifts its content one pixel right and down. This comes after the layout, so
    // the offset does not influence how the parts are fitted.
    if (info.IsDownIndex) {
        glyphPos = {glyphPos.X + 1, glyphPos.Y + 1};
        sortGlyphPos = {sortGlyphPos.X + 1, sortGlyphPos.Y + 1};
        info.TextRectangle = cl::OffsetRect(info.TextRectangle, 1, 1);
    }
    info.GlyphPos = glyphPos;
    info.SortGlyphPos = sortGlyphPos;

    cl::TCustomImageList* images = tree_.HeaderImages();
    cl::TCustomImageList* checkImages = HeaderCheckImages(tree_);
    const cl::TSize glyphSize = ImageSize(column.CheckBox() ? checkImages : images);
    // In a left-to-right cell a sort glyph that moved over the image hides it.
    const bool glyphClear = IsRightToLeft(column) || !info.ShowSortGlyph || sortGlyphPos.X >= glyphPos.X + glyphSize.cx;
    if (info.ShowHeaderGlyph && glyphClear && !pass.requested.Contains(hpeHeaderGlyph)) {
        if (column.CheckBox()) {
            DrawListImage(checkImages, target, glyphPos.X, glyphPos.Y,
                          tree_.CheckImageIndex(nullptr, column.CheckType(), column.CheckState(), info.IsEnabled));
        } else {
            // The list needs no null test: without a check box, ShowHeaderGlyph is set only when
            // header images exist and the index is not negative.
            images->Draw(pass.canvas, glyphPos.X, glyphPos.Y, column.ImageIndex(), info.IsEnabled);
            pass.canvas.Refresh();
        }
        column.SetPaintedImage(true, cl::Bounds(glyphPos.X, glyphPos.Y, glyphSize.cx, glyphSize.cy));
    } else {
        // Clears the record as well, so that a rectangle from an earlier paint does not outlive an
        // image that is no longer drawn.
        column.SetPaintedImage(false, {});
    }

    const bool wrap = column.Options().Contains(coWrapCaption);
    if (!pass.requested.Contains(hpeText) && !column.Text().empty()) {
        const bool hot = info.IsHoverIndex && header.Options().Contains(hoHotTrack) && !pass.themed;
        // A wrapped caption is taken from CaptionText, which LayoutHeaderCell has just filled with
        // the broken lines; the layout must therefore run first.
        DrawHeaderCaption(target, wrap ? column.CaptionText() : column.Text(), info.TextRectangle, info.IsEnabled, hot,
                          drawFormat, wrap);
    }
    if (info.ShowSortGlyph && !pass.requested.Contains(hpeSortGlyph)) {
        const bool ascending = header.SortDirection() == sdAscending;
        // Positions in the utility image list: 5 and 4 for ascending and descending under a theme,
        // 3 and 2 without one.
        const int glyph = pass.themed ? (ascending ? 5 : 4) : (ascending ? 3 : 2);
        DrawUtilityImage(target, sortGlyphPos.X, sortGlyphPos.Y, glyph);
    }
    if (info.DropMark != dmmNone && !pass.requested.Contains(hpeDropMark)) {
        const cl::TSize mark = ImageSize(UtilityImages());
        // Uses the full cell, not the inset rectangle, so that the mark touches the edge where the
        // column would be dropped.
        const int y = (cell.Top + cell.Bottom - mark.cy) / 2;
        if (info.DropMark == dmmLeft)
            DrawUtilityImage(target, cell.Left, y, 0);
        else
            DrawUtilityImage(target, cell.Right - mark.cx, y, 1);
    }
    // PaintCellBackground has already passed the background to the handler; leaving it in would
    // draw it again over the finished content. The rest is drawn last, on top of the standard
    // parts.
    const THeaderPaintElements content = pass.requested - THeaderPaintElements{hpeBackground};
    if (!content.Empty()) AdvancedDraw(pass, content);
}

void TVTHeaderPainter::LayoutHeaderCell(TVTreeColumn& column, HDC dc, const cl::TRect& client, bool useHeaderGlyph,
                                        bool useSortGlyph, cl::TPoint& headerGlyphPos, cl::TPoint& sortGlyphPos,
                                        cl::TRect& textBounds, UINT drawFormat) {
    const cl::ustring& text = column.Text();
    // With nothing to place, the output arguments keep the values the caller gave them.
    if (text.empty() && !useHeaderGlyph && !useSortGlyph) return;
    CellLayout cell;
    cell.width = client.Width();
    cell.height = client.Height();
    cell.rtl = IsRightToLeft(column);
    cell.margin = column.Margin();
    cell.spacing = column.Spacing();
    cell.layout = column.Layout();
    cell.useGlyph = useHeaderGlyph;
    cell.useSort = useSortGlyph;
    cell.glyph = headerGlyphPos;
    cell.sort = sortGlyphPos;
    if (useHeaderGlyph) {
        // The same choice of list as in PaintCellContent; the two must agree, or the image would
        // not fit the room kept for it.
        cell.glyphSize = ImageSize(column.CheckBox() ? HeaderCheckImages(tree_) : tree_.HeaderImages());
    }
    if (useSortGlyph) {
        cell.sortSize = ImageSize(UtilityImages());
        cell.sort.Y = (cell.height - cell.sortSize.cy) / 2;
    }
    const bool wrap = column.Options().Contains(coWrapCaption);
    if (wrap) {
        // Measured from the caption as last painted (the text before the first paint).
        const cl::ustring& caption = column.CaptionText().empty() ? text : column.CaptionText();
        // A wrapped caption claims the full width, and only its height is measured. The line
        // breaks measured are those of the last paint, because the new ones depend on the result
        // of this layout.
        cl::TRect measured{0, 0, cell.width, 0};
        MeasureTextRect(dc, caption, measured, drawFormat);
        cell.textSize = {cell.width, measured.Height()};
    } else {
        // Replaces any broken lines left from a time when the column wrapped its caption.
        column.SetCaptionText(text);
        const cl::TSize extent = GetTextSize(dc, text);
        cell.textSize = {extent.cx + 2, extent.cy};
    }
    cell.textSpacing = text.empty() ? 0 : cell.spacing;

    if (!useHeaderGlyph && text.empty()) {
        // A sort glyph on its own is centred both ways, whatever the caption's alignment.
        cell.sort = {(cell.width - cell.sortSize.cx) / 2, (cell.height - cell.sortSize.cy) / 2};
    } else {
        cell.PlaceVertically();
        TAlignment alignment = column.CaptionAlignment();
        // Left and right swap in a right-to-left column; centred stays centred.
        if (cell.rtl && alignment != taCenter) alignment = alignment == taLeftJustify ? taRightJustify : taLeftJustify;
        if (alignment == taLeftJustify)
            cell.PlaceLeftAligned();
        else if (alignment == taRightJustify)
            cell.PlaceRightAligned();
        else
            cell.PlaceCentred();
    }
    textBounds = cell.Clamp(client);
    headerGlyphPos = cell.glyph;
    sortGlyphPos = cell.sort;
    // Wrapping has to wait for Clamp, which alone knows the width left beside margins and glyphs.
    // The result is what this paint draws and what the next layout measures.
    if (wrap)
        column.SetCaptionText(WrapCaptionText(dc, text, textBounds, (drawFormat & DT_RTLREADING) != 0, drawFormat));
}

void TVTHeaderPainter::DrawHeaderCaption(HDC dc, const cl::ustring& caption, cl::TRect bounds, bool enabled, bool hot,
                                         UINT drawFormat, bool wrapCaption) {
    cl::ustring text = caption;
    if (!wrapCaption) {
        // Only an unwrapped caption is shortened; a wrapped one was already broken to the width of
        // its bounds.
        if (GetTextSize(dc, text).cx > bounds.Width()) text = ShortenWithEllipsis(dc, text, bounds.Width());
    }
    ::SetBkMode(dc, TRANSPARENT);
    // Captures by reference, so it draws the shortened text. Each call makes its own RECT, which
    // lets the disabled look draw twice from the same bounds.
    const auto draw = [&](const cl::TRect& where, cl::TColor color) {
        ::SetTextColor(dc, cl::ToCOLORREF(color));
        RECT rect = cl::ToRECT(where);
        ::DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &rect, drawFormat);
    };
    if (enabled) {
        draw(bounds, hot ? tree_.Colors().Color(ciHeaderHotColor) : tree_.Header().Font().Color);
    } else {
        // The disabled look is a highlight copy one pixel right and down with the shadow copy over
        // it. In the other order the highlight would cover the real letters.
        draw(cl::OffsetRect(bounds, 1, 1), cl::clBtnHighlight);
        draw(bounds, cl::clBtnShadow);
    }
}

// Pressed goes before hover, and both return early, so the splitter and the bottom shading appear
// only on a cell in its normal state.
void TVTHeaderPainter::DrawXPHeaderCell(HDC dc, const cl::TRect& r, bool hover, bool down, bool drawSplitter) {
    const COLORREF normal = RGB(235, 234, 219);
    FillSolid(dc, r, down ? RGB(222, 223, 216) : hover ? RGB(250, 248, 243) : normal);
    if (down) {
        const COLORREF outer = RGB(165, 165, 151);
        Line(dc, r.Left, r.Top, r.Left, r.Bottom - 1, outer);
        Line(dc, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1, outer);
        // Runs upwards to one row above the cell, because the end point is not painted; the last
        // pixel set is in the top row.
        Line(dc, r.Right - 1, r.Bottom - 1, r.Right - 1, r.Top - 1, outer);
        const COLORREF middle = RGB(193, 194, 184);
        Line(dc, r.Left + 1, r.Bottom - 2, r.Left + 1, r.Top, middle);
        Line(dc, r.Left + 1, r.Top, r.Right - 1, r.Top, middle);
        const COLORREF inner = RGB(208, 209, 201);
        Line(dc, r.Left + 2, r.Bottom - 2, r.Left + 2, r.Top + 1, inner);
        Line(dc, r.Left + 2, r.Top + 1, r.Right - 1, r.Top + 1, inner);
        return;
    }
    if (hover) {
        // The strip fills the bottom three rows of its tiles.
        const int y = r.Bottom - 16;
        if (r.Width() > 32) {
            DrawUtilityImage(dc, r.Left, y, 6);
            // Middle tiles run until the next one would reach the right edge. From 0 to 70 they go
            // to 16, 32 and 48, ending at 64, and the right end drawn at 54 covers the last gap.
            for (int x = r.Left + 16;; x += 16) {
                DrawUtilityImage(dc, x, y, 7);
                if (x + 32 >= r.Right) break;
            }
            DrawUtilityImage(dc, r.Right - 16, y, 8);
        } else {
            // In 32 pixels or less the two end tiles can overlap, so the right one is drawn first
            // and the left one is clipped to the left half. At width 20 the right tile starts at 4
            // and the left one shows only columns 0 to 9.
            DrawUtilityImage(dc, r.Right - 16, y, 8);
            const cl::SavedDC saved(dc);
            ::IntersectClipRect(dc, r.Left, r.Bottom - 3, r.Left + r.Width() / 2, r.Bottom);
            DrawUtilityImage(dc, r.Left, y, 6);
        }
        return;
    }
    // A dark and a light line side by side look like a groove. They stop short of the top and of
    // the bottom shading.
    if (drawSplitter) {
        Line(dc, r.Right - 2, r.Top + 3, r.Right - 2, r.Bottom - 5, RGB(199, 197, 178));
        Line(dc, r.Right - 1, r.Top + 3, r.Right - 1, r.Bottom - 5, RGB(255, 255, 255));
    }
    // Three rows, each darker than the one above, form the lower edge. They run to r.Right, so
    // adjoining cells join without a gap.
    Line(dc, r.Left, r.Bottom - 3, r.Right, r.Bottom - 3, RGB(224, 222, 207));
    Line(dc, r.Left, r.Bottom - 2, r.Right, r.Bottom - 2, RGB(213, 210, 195));
    Line(dc, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1, RGB(203, 199, 184));
}

} // namespace tv
