// Paints a tree's header row: the background, each visible column's caption
// cell themed or in one of the four plain styles, its image or check box, its
// caption, the sort glyph and the drop mark of a column drag, with the header
// draw events for captions the application paints itself. Works on a tree
// it does not own; one painter per paint.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "treeview/header/VTHeaderEvents.h"

#include <windows.h>

namespace tv {

class TVTWindowTree;
class TVTreeColumn;

class TVTHeaderPainter {
public:
    explicit TVTHeaderPainter(TVTWindowTree& tree) noexcept : tree_(tree) {}

    // Paints the part r of the header (header coordinates: 0,0 at the
    // header's top left) into dc; hOffset scrolls the first scrolling column.
    void PaintHeader(HDC dc, const cl::TRect& r, int hOffset);

    // Places the header glyph, the sort glyph and the caption inside a cell
    // (client: the cell's rectangle); the results are in cell coordinates
    // shifted by the cell's top left.
    void LayoutHeaderCell(TVTreeColumn& column, HDC dc, const cl::TRect& client, bool useHeaderGlyph, bool useSortGlyph,
                          cl::TPoint& headerGlyphPos, cl::TPoint& sortGlyphPos, cl::TRect& textBounds, UINT drawFormat);
    // The caption, shortened with an ellipsis unless wrapped, enabled (hot
    // or plain) or embossed.
    void DrawHeaderCaption(HDC dc, const cl::ustring& caption, cl::TRect bounds, bool enabled, bool hot,
                           UINT drawFormat, bool wrapCaption);
    // The XP-style cell of the classic path: flat fill, splitter, pressed
    // frame or the hot strip.
    static void DrawXPHeaderCell(HDC dc, const cl::TRect& r, bool hover, bool down, bool drawSplitter);

private:
    struct PaintPass;
    void PaintBackground(PaintPass& pass, const cl::TRect& r, const cl::TRect& headerRect);
    void SetCellFlags(PaintPass& pass, TVTreeColumn& column, const cl::TRect& cell, bool rightBorder);
    void PaintCellBackground(PaintPass& pass, const TVTreeColumn& column, const cl::TRect& cell);
    void PaintCellContent(PaintPass& pass, TVTreeColumn& column, const cl::TRect& cell);
    void AdvancedDraw(PaintPass& pass, THeaderPaintElements elements);

    TVTWindowTree& tree_;
};

} // namespace tv
