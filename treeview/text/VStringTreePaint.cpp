// The text tree's cells: the normal and the static text, their colours, the
// shortening of a text that does not fit, measuring and the wrapped height.
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/text/win/WideText.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/shared/VTTextHelpers.h"
#include "treeview/text/TVStringTree.h"
#include "treeview/text/VStringTreeFontHook.h"

namespace tv {

namespace {

// The bottom edge handed to a DT_CALCRECT call, which replaces it with the real one. It is about
// half the int range, so sums with it still have headroom.
constexpr int UnlimitedHeight = 0x3FFFFFFF;

UINT AlignmentFlag(TAlignment alignment) {
    switch (alignment) {
    case taRightJustify:
        return DT_RIGHT;
    case taCenter:
        return DT_CENTER;
    default:
        return DT_LEFT;
    }
}

} // namespace

// Gives the reading order only. The alignment flag is added separately by the callers.
UINT TCustomVStringTree::ReadingFlags(TBiDiMode mode) const {
    return mode != bdLeftToRight ? DT_RTLREADING : 0;
}

void TCustomVStringTree::PaintNodeContent(TVTPaintInfo& paintInfo) {
    // The normal text goes first because DrawNormalText can correct paintInfo.NodeWidth, and
    // DrawStaticText places its text by that width.
    cl::ustring text = Text(paintInfo.Node, paintInfo.Column);
    if (!text.empty()) DrawNormalText(paintInfo, std::move(text));
    if (Alignment() != taCenter && !paintInfo.Node->States.Contains(vsMultiline) &&
        TreeOptions().StringOptions().Contains(toShowStaticText)) {
        // The static text has no default: only what the handler gives.
        cl::ustring staticText;
        DoGetText(paintInfo.Node, paintInfo.Column, ttStatic, staticText);
        if (!staticText.empty()) DrawStaticText(paintInfo, staticText);
    }
}

// Tells whether a cell's text takes the highlight colour. Without toFullRowSelect only the focused
// column qualifies, so a selected row has its other cells in the ordinary colour.
bool TCustomVStringTree::SelectionColoured(const TVTPaintInfo& paintInfo, bool explorerThemed) const {
    const bool fullRowSelect = TreeOptions().SelectionOptions().Contains(toFullRowSelect);
    if (!paintInfo.PaintOptions.Contains(poDrawSelection) || (paintInfo.Column != FocusedColumn() && !fullRowSelect))
        return false;
    if (explorerThemed) return false;
    // A drop target is coloured while the drop would land on the node itself. For the other drop
    // modes it must also be selected; focus plays no part in either case.
    if (paintInfo.Node == DropTargetNode()) return LastDropMode() == dmOnNode || Selected(paintInfo.Node);
    // A tree without focus keeps the ordinary text colour on selected nodes, unless toPopupMode is
    // set.
    return Selected(paintInfo.Node) && (Focused() || TreeOptions().PaintOptions().Contains(toPopupMode));
}

void TCustomVStringTree::PrepareTextCanvas(const TVTPaintInfo& paintInfo) {
    cl::TFont& font = paintInfo.Canvas->Font();
    // The canvas still carries what the previous cell or its handler set, so each cell starts from
    // the tree's font.
    font.Assign(Font());
    const bool explorerThemed =
        TreeStates().Contains(tsUseThemes) && TreeOptions().PaintOptions().Contains(toUseExplorerTheme);
    if (TreeOptions().PaintOptions().Contains(toHotTrack) && paintInfo.Node == HotNode()) {
        if (!explorerThemed) font.SetStyle(font.Style() + cl::TFontStyles{cl::fsUnderline});
        font.SetColor(Colors().Color(ciHotColor));
    }
    // This comes after the hot colour, so a node that is both hot and selected ends up in the
    // highlight colour.
    if (SelectionColoured(paintInfo, explorerThemed)) font.SetColor(cl::clHighlightText);
}

// Must run after DoPaintText: the disabled colour then overrides whatever colour the handler
// chose.
void TCustomVStringTree::ApplyDisabledColor(cl::TCanvas& canvas, PVNode node) {
    if (node->States.Contains(vsDisabled) || !Enabled()) canvas.Font().SetColor(Colors().Color(ciDisabledColor));
}

void TCustomVStringTree::DrawNormalText(TVTPaintInfo& paintInfo, cl::ustring text) {
    cl::TCanvas& canvas = *paintInfo.Canvas;
    PrepareTextCanvas(paintInfo);
    cl::TRect r = paintInfo.ContentRect;
    // The flags are cleared before the handler runs. If it sets ETO_OPAQUE, the background mode
    // below becomes OPAQUE; otherwise the text is drawn transparently.
    canvas.SetTextFlags(0);
    r.Left += TextMargin();
    r.Right -= TextMargin();
    UINT drawFormat = 0;
    if (paintInfo.Node->States.Contains(vsMultiline)) {
        // No font hook is needed here, since this branch uses no measured width: DrawTextW wraps
        // the text inside r under whatever font the handler left.
        DoPaintText(paintInfo.Node, canvas, paintInfo.Column, ttNormal);
        ApplyDisabledColor(canvas, paintInfo.Node);
        drawFormat = AlignmentFlag(paintInfo.Alignment) | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL |
                     DT_END_ELLIPSIS | ReadingFlags(paintInfo.BidiMode);
    } else {
        int ellipsisWidth = ellipsisWidth_;
        {
            // The hook resets the changed flag after PrepareTextCanvas and is gone before
            // ApplyDisabledColor, so only font changes during the handler call count. The flag
            // itself outlives the hook and is read below.
            FontChangeHook hook(*this, canvas);
            DoPaintText(paintInfo.Node, canvas, paintInfo.Column, ttNormal);
        }
        // NodeWidth and the stored ellipsis width were not measured under the handler's font, so
        // the first is measured again and the second is dropped. With a text of 80 and a margin of
        // 4, NodeWidth becomes 88.
        if (FontChanged()) {
            ellipsisWidth = 0;
            paintInfo.NodeWidth = GetTextSize(FontSelectedHandle(canvas), text).cx + 2 * TextMargin();
        }
        ApplyDisabledColor(canvas, paintInfo.Node);
        drawFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | ReadingFlags(paintInfo.BidiMode);
        // A cell without a column is not shortened, however long its text is.
        if (paintInfo.Column < 0) {
            // Both sides are compared without margins. With a content width of 100, a margin of 4
            // and a NodeWidth of 120, r is 92 wide and the text needs 112, so it is shortened to
            // 92.
            drawFormat |= AlignmentFlag(paintInfo.Alignment);
        } else if (r.Width() < paintInfo.NodeWidth - 2 * TextMargin()) {
            text = DoShortenString(canvas, paintInfo.Node, paintInfo.Column, text, r.Width(), ellipsisWidth);
            // A shortened text about fills the cell, so a centred one is simply set to the left.
            drawFormat |= paintInfo.Alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
        } else {
            drawFormat |= AlignmentFlag(paintInfo.Alignment);
        }
    }
    ::SetBkMode(FontSelectedHandle(canvas), (canvas.TextFlags() & ETO_OPAQUE) != 0 ? OPAQUE : TRANSPARENT);
    DoDrawText(canvas, paintInfo.Node, paintInfo.Column, text, r, drawFormat);
}

void TCustomVStringTree::DrawStaticText(TVTPaintInfo& paintInfo, const cl::ustring& text) {
    cl::TCanvas& canvas = *paintInfo.Canvas;
    canvas.Font().Assign(Font());
    // Passing false leaves the Explorer theme out of the decision, so the static text is
    // highlighted under that theme too, but only with full row selection.
    if (TreeOptions().SelectionOptions().Contains(toFullRowSelect) && SelectionColoured(paintInfo, false))
        canvas.Font().SetColor(cl::clHighlightText);
    const UINT drawFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    canvas.SetTextFlags(0);
    DoPaintText(paintInfo.Node, canvas, paintInfo.Column, ttStatic);
    ApplyDisabledColor(canvas, paintInfo.Node);
    // A copy is moved, so paintInfo keeps its rectangle. With left alignment, a content left of
    // 20, a NodeWidth of 88 and a margin of 4, the static text starts at 112.
    cl::TRect r = paintInfo.ContentRect;
    // The static text follows the normal text.
    if (paintInfo.Alignment == taRightJustify)
        r.Right -= paintInfo.NodeWidth + TextMargin();
    else
        r.Left += paintInfo.NodeWidth + TextMargin();
    ::SetBkMode(FontSelectedHandle(canvas), (canvas.TextFlags() & ETO_OPAQUE) != 0 ? OPAQUE : TRANSPARENT);
    RECT bounds = cl::ToRECT(r);
    ::DrawTextW(FontSelectedHandle(canvas), cl::WideChars(text), static_cast<int>(text.size()), &bounds, drawFormat);
}

cl::ustring TCustomVStringTree::DoShortenString(cl::TCanvas& canvas, PVNode node, TColumnIndex column,
                                                const cl::ustring& s, int width, int ellipsisWidth) {
    bool done = false;
    cl::ustring result;
    // The handler may fill result and set done to keep it. A false return from CallOut ends the
    // method with result as it stands, without the default shortening.
    if (!cl::CallOut(cl::Survival{this}, OnShortenString, *this, canvas, node, column, s, width, result, done))
        return result;
    if (!done) result = ShortenWithEllipsis(FontSelectedHandle(canvas), s, width, ellipsisWidth);
    return result;
}

void TCustomVStringTree::DoDrawText(cl::TCanvas& canvas, PVNode node, TColumnIndex column, const cl::ustring& text,
                                    const cl::TRect& cellRect, UINT drawFormat) {
    bool defaultDraw = true;
    // The handler sets defaultDraw to false when it has drawn the text itself. The rectangle it
    // receives already has the text margins taken off.
    if (!cl::CallOut(cl::Survival{this}, OnDrawText, *this, canvas, node, column, text, cellRect, defaultDraw) ||
        !defaultDraw)
        return;
    RECT bounds = cl::ToRECT(cellRect);
    ::DrawTextW(FontSelectedHandle(canvas), cl::WideChars(text), static_cast<int>(text.size()), &bounds, drawFormat);
}

int TCustomVStringTree::DoMeasureTextWidth(cl::TCanvas& canvas, PVNode node, TColumnIndex column,
                                           const cl::ustring& text) {
    int width = GetTextSize(FontSelectedHandle(canvas), text).cx;
    if (node != nullptr && node->States.Contains(vsMultiline)) {
        // The single-line width is the widest the wrapped text may be. DT_CALCRECT draws nothing
        // and shrinks the rectangle to the text, so a text with line breaks yields the width of
        // its longest line.
        RECT bounds{0, 0, width, UnlimitedHeight};
        ::DrawTextW(FontSelectedHandle(canvas), cl::WideChars(text), static_cast<int>(text.size()), &bounds,
                    DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL | DT_END_ELLIPSIS |
                        AlignmentFlag(Alignment()) | ReadingFlags(static_cast<TBiDiMode>(BiDiMode())));
        width = bounds.right - bounds.left;
    }
    // The handler comes last and sees the measured width, which it can replace.
    cl::CallOutLast(OnMeasureTextWidth, *this, canvas, node, column, text, width);
    return width;
}

int TCustomVStringTree::CalculateTextWidth(cl::TCanvas& canvas, PVNode node, const cl::ustring& text,
                                           TColumnIndex column) {
    int width = 2 * TextMargin();
    // An empty text is as wide as its two margins, and the paint-text handler is not called for
    // it.
    if (text.empty()) return width;
    canvas.Font().Assign(Font());
    // The handler may change the font, so it has to run before measuring. The canvas keeps that
    // font afterwards.
    DoPaintText(node, canvas, column, ttNormal);
    return width + DoMeasureTextWidth(canvas, node, column, text);
}

int TCustomVStringTree::NodeContentWidth(PVNode node, TColumnIndex column) {
    return NodeContentWidth(node, column, nullptr);
}

int TCustomVStringTree::NodeContentWidth(PVNode node, TColumnIndex column, cl::TCanvas* canvas) {
    TVTreeColumns& columns = Header().Columns();
    // A multiline text wraps inside its column, so the column's width is the answer and nothing is
    // measured.
    if (node->States.Contains(vsMultiline) && columns.IsValidColumn(column)) return columns[column].Width();
    if (canvas == nullptr) canvas = &Canvas();
    if (column != Header().MainColumn()) return CalculateTextWidth(*canvas, node, Text(node, column), column);
    std::uint32_t* cache = CachedWidth(node);
    if (cache == nullptr) return 0;
    // Only the main column's width is cached, and 0 means not yet measured. A changed text or font
    // shows up here only once the stored value has been set back to 0.
    if (*cache == 0) *cache = static_cast<std::uint32_t>(CalculateTextWidth(*canvas, node, Text(node, column), column));
    return static_cast<int>(*cache);
}

// Measures under the font the canvas already has; neither the tree's font nor the paint-text
// handler is applied here, so the caller must prepare it.
int TCustomVStringTree::ComputeNodeHeight(cl::TCanvas& canvas, PVNode node, TColumnIndex column, cl::ustring s) {
    if (s.empty()) s = Text(node, column);
    TVTreeColumns& columns = Header().Columns();
    const bool realColumn = columns.IsValidColumn(column);
    const TBiDiMode bidi = realColumn ? columns[column].BiDiMode() : static_cast<TBiDiMode>(BiDiMode());
    UINT drawFormat = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX;
    if (bidi != bdLeftToRight) drawFormat |= DT_RTLREADING | DT_RIGHT;
    cl::TRect r;
    if (!realColumn) {
        r.Right = ClientWidth();
    } else {
        // The wrap width is what remains after margins and indent. With both margins 4, a column
        // of 200, an Indent of 18, a node level of 2 and toShowRoot, left is 8 + 54 = 62 and right
        // is 196, leaving 134.
        r.Left = TextMargin() + Margin();
        r.Right = columns[column].Width() - TextMargin();
        if (column == Header().MainColumn()) {
            const TVTPaintOptions paint = TreeOptions().PaintOptions();
            const std::uint32_t levels =
                paint.Contains(toFixedIndent) ? 1 : GetNodeLevel(node) + (paint.Contains(toShowRoot) ? 1 : 0);
            r.Left += static_cast<int>(Indent() * levels);
        }
        // The text may run on into the following empty cells.
        TVTPaintInfo span;
        span.Node = node;
        span.Column = column;
        span.BidiMode = bidi;
        span.CellRect = r;
        span.ContentRect = r;
        TColumnIndex next = InvalidColumn;
        // Only the right edge is taken back from span; next is needed for the call alone.
        AdjustCellPaintRect(span, next);
        r.Right = span.CellRect.Right;
    }
    RECT bounds = cl::ToRECT(r);
    ::DrawTextW(FontSelectedHandle(canvas), cl::WideChars(s), static_cast<int>(s.size()), &bounds, drawFormat);
    return bounds.bottom - bounds.top;
}

void TCustomVStringTree::AdjustCellPaintRect(TVTPaintInfo& paintInfo, TColumnIndex& nextColumn) {
    if (!TreeOptions().AutoOptions().Contains(toAutoSpanColumns) || !Header().UseColumns() ||
        paintInfo.BidiMode != bdLeftToRight) {
        TVTWindowTree::AdjustCellPaintRect(paintInfo, nextColumn);
        return;
    }
    // A text runs on over the empty cells that follow it.
    TVTreeColumns& columns = Header().Columns();
    // On return nextColumn is the first visible column the text does not cover. If the next column
    // is 50 wide and empty and the one after it is filled, both rectangles grow by 50 and
    // nextColumn names the filled one.
    nextColumn = columns.GetNextVisibleColumn(paintInfo.Column);
    // The index is tested before it is used, as GetNextVisibleColumn can run out of columns. A
    // right-to-left column stops the run even when its cell is empty.
    while (nextColumn > NoColumn && columns[nextColumn].BiDiMode() == bdLeftToRight &&
           DoGetCellIsEmpty(paintInfo.Node, nextColumn)) {
        paintInfo.CellRect.Right += columns[nextColumn].Width();
        paintInfo.ContentRect.Right += columns[nextColumn].Width();
        nextColumn = columns.GetNextVisibleColumn(nextColumn);
    }
}

bool TCustomVStringTree::DoGetCellIsEmpty(PVNode node, TColumnIndex column) {
    // A cell with text is never empty, and the handler is not asked about it.
    if (!Text(node, column).empty()) return false;
    // An empty text is an empty cell unless the handler says otherwise.
    return !OnGetCellIsEmpty || TVTWindowTree::DoGetCellIsEmpty(node, column);
}

} // namespace tv
