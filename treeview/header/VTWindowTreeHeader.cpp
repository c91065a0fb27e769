// The tree's side of its header: the messages handed to the header's mouse
// handling, fitting and restoring columns, and the header events.
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/tree/TVTWindowTree.h"

namespace tv {

// Header messages, column fitting and header repaints go to headerInput_, restoring columns goes
// to Header(), and events go out through the On... handlers with Header() as their first argument.
// DoColumnResize does the most here: it updates the scroll bar, the tree's client area and the
// header before the base class hears of the change. DoHeaderDragging and DoGetHeaderCursor also
// carry an answer from the handler back to their caller. An image click with no handler of its own
// is reported as an ordinary header click.
bool TVTWindowTree::HeaderMessage(cl::TMessage& message) {
    return headerInput_.ProcessHeaderMessage(message);
}

void TVTWindowTree::Notification(cl::TComponent* component, cl::TOperation operation) {
    TBaseVTree::Notification(component, operation);
    headerImages_.Notification(component, operation);
}

void TVTWindowTree::AutoFitColumns(bool animated, TSmartAutoFitType smartAutoFitType, TColumnIndex rangeStartCol,
                                   TColumnIndex rangeEndCol) {
    headerInput_.AutoFitColumns(animated, smartAutoFitType, rangeStartCol, rangeEndCol);
}

void TVTWindowTree::RestoreColumns() {
    Header().RestoreColumns();
}

void TVTWindowTree::DoColumnResize(TColumnIndex column) {
    // While the tree is loading or has no window there is nothing to repaint, so just the base
    // class call at the end runs.
    if (!Loading() && HandleAllocated()) {
        UpdateHorizontalScrollBar(false);
        const TVTreeColumns& columns = Header().Columns();
        // For an index that names no column neither the tree nor the header is invalidated, but
        // the scroll bar update and the base class call still happen.
        if (columns.IsValidColumn(column)) {
            cl::TRect r{0, 0, ClientWidth(), ClientHeight()};
            // A new width shifts the columns that follow, so the area from the column to the far
            // edge is repainted. With a client width of 500 and a column at 120 that is 120 to
            // 500. Reading right to left, a column at 300 with width 80 gives 0 to 380. With
            // toAutoSpanColumns the whole client area is repainted.
            if (!TreeOptions().AutoOptions().Contains(toAutoSpanColumns)) {
                const int left = columns[column].Left();
                if (UseRightToLeftReading())
                    r.Right = left + columns[column].Width();
                else
                    r.Left = left;
            }
            InvalidateClientRect(r, false);
            headerInput_.Invalidate(column, true);
        }
        const THeaderStates states = Header().States();
        // UpdateWindow paints at once instead of waiting for the message queue to run empty, so
        // the tree keeps up while a column's width is being dragged.
        if (states.Contains(hsColumnWidthTracking) && !states.Contains(hsResizing)) ::UpdateWindow(Handle());
    }
    TBaseVTree::DoColumnResize(column);
}

void TVTWindowTree::InvalidateHeaderColumn(TColumnIndex column) {
    headerInput_.Invalidate(column, false);
}

void TVTWindowTree::DoHeaderDraw(cl::TCanvas& canvas, TVTreeColumn* column, const cl::TRect& r, bool hover,
                                 bool pressed, TVTDropMarkMode dropMark) {
    cl::CallOutLast(OnHeaderDraw, Header(), canvas, column, r, hover, pressed, dropMark);
}

// elements is a reference to the caller's set, while DoAdvancedHeaderDraw takes its set by value.
void TVTWindowTree::DoHeaderDrawQueryElements(THeaderPaintInfo& paintInfo, THeaderPaintElements& elements) {
    cl::CallOutLast(OnHeaderDrawQueryElements, Header(), paintInfo, elements);
}

void TVTWindowTree::DoAdvancedHeaderDraw(THeaderPaintInfo& paintInfo, THeaderPaintElements elements) {
    cl::CallOutLast(OnAdvancedHeaderDraw, Header(), paintInfo, elements);
}

void TVTWindowTree::DoHeaderClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    cl::CallOutLast(OnHeaderClick, Header(), column, button, shift, x, y);
}

void TVTWindowTree::DoHeaderImageClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x,
                                       int y) {
    if (OnHeaderImageClick)
        cl::CallOutLast(OnHeaderImageClick, Header(), column, button, shift, x, y);
    else
        DoHeaderClick(column, button, shift, x, y);
}

void TVTWindowTree::DoHeaderCheckBoxClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x,
                                          int y) {
    cl::CallOutLast(OnHeaderCheckBoxClick, Header(), column, button, shift, x, y);
}

void TVTWindowTree::DoHeaderMouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    cl::CallOutLast(OnHeaderMouseDown, Header(), button, shift, x, y);
}

void TVTWindowTree::DoHeaderMouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    cl::CallOutLast(OnHeaderMouseUp, Header(), button, shift, x, y);
}

void TVTWindowTree::DoHeaderMouseMove(cl::TShiftState shift, int x, int y) {
    cl::CallOutLast(OnHeaderMouseMove, Header(), shift, x, y);
}

bool TVTWindowTree::DoHeaderDragging(TColumnIndex column) {
    // Dragging is allowed unless the handler changes this value.
    bool allowed = true;
    cl::CallOutLast(OnHeaderDragging, Header(), column, allowed);
    return allowed;
}

void TVTWindowTree::DoHeaderDragged(TColumnIndex column, std::int32_t oldPosition) {
    cl::CallOutLast(OnHeaderDragged, Header(), column, oldPosition);
}

void TVTWindowTree::DoHeaderDraggedOut(TColumnIndex column, cl::TPoint dropPosition) {
    cl::CallOutLast(OnHeaderDraggedOut, Header(), column, dropPosition);
}

void TVTWindowTree::DoGetHeaderCursor(HCURSOR& cursor) {
    if (!OnGetHeaderCursor) return;
    // The handler works on a void*, so the handle goes through a local and is cast back. It starts
    // as the caller's cursor, which stays in force if the handler leaves it alone.
    void* answer = cursor;
    cl::CallOutLast(OnGetHeaderCursor, Header(), answer);
    cursor = static_cast<HCURSOR>(answer);
}

} // namespace tv
