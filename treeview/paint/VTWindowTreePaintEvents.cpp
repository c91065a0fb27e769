// The painting events, each fired from one dispatcher with its preset
// answer, the cell content margin measured through the cell-paint event, the
// font hook of the paint events and the canvas clip of a cell.
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "treeview/tree/TVTWindowTree.h"

#include <windows.h>

#include <array>

namespace tv {

// EraseRow passes in the tree's colour and eaDefault; both stay as they are when no handler is
// set.
void TVTWindowTree::DoBeforeItemErase(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect, TColor& color,
                                      TItemEraseAction& eraseAction) {
    cl::CallOutLast(OnBeforeItemErase, *this, canvas, node, itemRect, color, eraseAction);
}

void TVTWindowTree::DoAfterItemErase(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect) {
    cl::CallOutLast(OnAfterItemErase, *this, canvas, node, itemRect);
}

// True means the handler has drawn the row itself. PaintRow then skips the erase, the cells, the
// after-paint event and the drop mark, but still draws the rubber band.
bool TVTWindowTree::DoBeforeItemPaint(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect) {
    bool customDraw = false;
    cl::CallOutLast(OnBeforeItemPaint, *this, canvas, node, itemRect, customDraw);
    return customDraw;
}

void TVTWindowTree::DoAfterItemPaint(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect) {
    cl::CallOutLast(OnAfterItemPaint, *this, canvas, node, itemRect);
}

// The handler may change contentRect, which is how an application reserves room inside a cell. The
// same event serves for painting and for measuring, and mode tells the handler which one is meant.
void TVTWindowTree::DoBeforeCellPaint(cl::TCanvas& canvas, PVNode node, TColumnIndex column, TVTCellPaintMode mode,
                                      const cl::TRect& cellRect, cl::TRect& contentRect) {
    if (!OnBeforeCellPaint) return;
    if (mode == cpmPaint) {
        cl::CallOutLast(OnBeforeCellPaint, *this, canvas, node, column, mode, cellRect, contentRect);
        return;
    }
    // Measuring only: whatever the handler paints meanwhile must never show.
    RECT pending{};
    // Redrawing is switched off only if the window could show something and no update batch is
    // open.
    const bool redrawOff = HandleAllocated() && Visible() && UpdateCount() == 0;
    // The pending update rectangle is read before redrawing goes off and invalidated again
    // afterwards, so that a repaint already due is not lost.
    if (redrawOff) {
        ::GetUpdateRect(Handle(), &pending, FALSE);
        ::SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
    }
    // The handler may destroy the tree. The guard also runs when the handler throws, and it checks
    // that the tree still exists before it touches the handle.
    const cl::Survival alive{this};
    const cl::ScopeGuard restore([&] {
        if (!redrawOff || !alive) return;
        ::SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
        if (!::IsRectEmpty(&pending)) ::InvalidateRect(Handle(), &pending, FALSE);
    });
    cl::CallOutLast(OnBeforeCellPaint, *this, canvas, node, column, mode, cellRect, contentRect);
}

void TVTWindowTree::DoAfterCellPaint(cl::TCanvas& canvas, PVNode node, TColumnIndex column, const cl::TRect& cellRect) {
    cl::CallOutLast(OnAfterCellPaint, *this, canvas, node, column, cellRect);
}

void TVTWindowTree::DoBeforePaint(cl::TCanvas& canvas) {
    cl::CallOutLast(OnBeforePaint, *this, canvas);
}

void TVTWindowTree::DoAfterPaint(cl::TCanvas& canvas) {
    cl::CallOutLast(OnAfterPaint, *this, canvas);
}

bool TVTWindowTree::DoPaintBackground(cl::TCanvas& canvas, const cl::TRect& r) {
    bool handled = false;
    cl::CallOutLast(OnPaintBackground, *this, canvas, r, handled);
    return handled;
}

// The extended event takes precedence: when it is set, the plain one is not fired. A null result
// means that no list was named, which is the only outcome of the plain event.
cl::TCustomImageList* TVTWindowTree::DoGetImageIndex(PVNode node, TVTImageKind kind, TColumnIndex column, bool& ghosted,
                                                     int& imageIndex) {
    if (OnGetImageIndexEx) {
        cl::TCustomImageList* list = nullptr;
        cl::CallOutLast(OnGetImageIndexEx, *this, node, kind, column, ghosted, imageIndex, list);
        return list;
    }
    cl::CallOutLast(OnGetImageIndex, *this, node, kind, column, ghosted, imageIndex);
    return nullptr;
}

// The caller presets the pointer, so without a handler the pattern stays the caller's own.
void TVTWindowTree::DoGetLineStyle(const TVTLinePattern*& bits) {
    cl::CallOutLast(OnGetLineStyle, *this, bits);
}

bool TVTWindowTree::DoGetCellIsEmpty(PVNode node, TColumnIndex column) {
    // A cell counts as empty until the application says it holds something.
    bool isEmpty = true;
    cl::CallOutLast(OnGetCellIsEmpty, *this, node, column, isEmpty);
    return isEmpty;
}

// Compares the cell with the content rectangle the handler leaves. If a 100 by 20 cell loses 4 on
// the left, 1 at the top and 6 on the right, all sides give (10, 1), top left (4, 1) and bottom
// right (6, 0).
void TVTWindowTree::DoGetCellContentMargin(PVNode node, TColumnIndex column, cl::TPoint& margin, cl::TCanvas* canvas,
                                           TVTCellContentMarginType marginType) {
    margin = {0, 0};
    // No handler means no margin, and the cell rectangle need not be worked out.
    if (!OnBeforeCellPaint) return;
    const cl::TRect cellRect = GetDisplayRect(node, column, false, false, true);
    cl::TRect contentRect = cellRect;
    DoBeforeCellPaint(canvas != nullptr ? *canvas : Canvas(), node, column, cpmGetContentMargin, cellRect, contentRect);
    switch (marginType) {
    case ccmtAllSides:
        margin = {cellRect.Width() - contentRect.Width(), cellRect.Height() - contentRect.Height()};
        break;
    case ccmtTopLeftOnly:
        margin = {contentRect.Left - cellRect.Left, contentRect.Top - cellRect.Top};
        break;
    case ccmtBottomRightOnly:
        margin = {cellRect.Right - contentRect.Right, cellRect.Bottom - contentRect.Bottom};
        break;
    }
}

void TVTWindowTree::ApplyCellContentMargin(PVNode node, TColumnIndex column, cl::TRect& rect) {
    // The cell rectangle is copied first because rect is changed in place; the handler must still
    // see the full cell beside the content it narrows.
    const cl::TRect cellRect = rect;
    DoBeforeCellPaint(Canvas(), node, column, cpmGetContentMargin, cellRect, rect);
}

// Left and right margins together, since ccmtAllSides compares whole widths.
int TVTWindowTree::CellContentMarginWidth(PVNode node, TColumnIndex column) {
    cl::TPoint margin;
    DoGetCellContentMargin(node, column, margin, nullptr, ccmtAllSides);
    return margin.X;
}

void TVTWindowTree::HookFontChange(cl::TCanvas& canvas) {
    // A second hook would save the tree's own hook as the old handler, and FontChangedHook would
    // then call itself without end.
    if (fontHooked_) return;
    oldFontChange_ = canvas.Font().OnChange;
    // The lambda holds a bare pointer to the tree, so the hook has to be removed before the tree
    // goes away.
    canvas.Font().OnChange = [this] { FontChangedHook(); };
    fontHooked_ = true;
}

void TVTWindowTree::UnhookFontChange(cl::TCanvas& canvas) {
    if (!fontHooked_) return;
    // Needs the same canvas that was hooked, or the saved handler ends up on another font. The
    // saved copy is cleared explicitly because a move need not leave it empty.
    canvas.Font().OnChange = std::move(oldFontChange_);
    oldFontChange_ = nullptr;
    fontHooked_ = false;
}

// Notes the change and then passes it on, so the handler that was there before still learns of it.
void TVTWindowTree::FontChangedHook() {
    fontChanged_ = true;
    cl::CallOutLast(oldFontChange_);
}

// Clip regions are in device units while clipRect is in logical ones, hence the conversion. In a
// row bitmap whose origin is at 160, a cell from 200 to 300 becomes a region from 40 to 140.
// SelectClipRgn works with a copy, so the region can be freed on return.
void TVTWindowTree::ClipCanvasToArea(cl::TCanvas& canvas, const cl::TRect& clipRect, HRGN visibleRegion) {
    const HDC dc = canvas.Handle();
    std::array<POINT, 2> corners{POINT{clipRect.Left, clipRect.Top}, POINT{clipRect.Right, clipRect.Bottom}};
    ::LPtoDP(dc, corners.data(), 2);
    cl::UniqueRegion region(::CreateRectRgn(corners[0].x, corners[0].y, corners[1].x, corners[1].y));
    // The optional region is combined as it is, without conversion, so it must already be in
    // device units.
    if (visibleRegion != nullptr) ::CombineRgn(region.Get(), region.Get(), visibleRegion, RGN_AND);
    ::SelectClipRgn(dc, region.Get());
}

} // namespace tv
