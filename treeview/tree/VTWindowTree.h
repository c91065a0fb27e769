// The tree as a window: on top of the portable model it paints itself, shows
// hints, takes keyboard and mouse input, edits cells in place and moves nodes
// through the clipboard and drag and drop. Windows only: the model beneath is
// tested natively, this half under Wine. Each area keeps its members in its
// own section below and its code in its own folder (paint/, hints/,
// keyboard/, mouse/, edit/, transfer/); the window procedure offers every
// message to the areas in turn.
#pragma once

#include "classlib/gui/window/Messages.h"
#include "treeview/core/BaseVTree.h"
#include "treeview/paint/VTPaintInfo.h"

#include "treeview/header/VTHeaderInput.h"

namespace cl {
class TCanvas;
}

class TVTWindowTree : public TBaseVTree {
public:
    TVTWindowTree();
    explicit TVTWindowTree(const Factories& factories);
    ~TVTWindowTree() override;

    void WndProc(cl::TMessage& message) override;

    // ===== painting (paint/) =====
    // The text and its rectangle are the text tree's; the base paints none.
    virtual void PaintNodeContent(TVTPaintInfo&) {}
    // ===== end of painting =====

    // ===== hints (hints/) =====
    // ===== end of hints =====

    // ===== keyboard, focus and search (keyboard/) =====
    // ===== end of keyboard =====

    // ===== mouse, wheel and panning (mouse/) =====
    // ===== end of mouse =====

    // ===== editing (edit/) =====
    // ===== end of editing =====

    // ===== clipboard and drag and drop (transfer/) =====
    // ===== end of transfer =====

    // ===== header (header/) =====
    // The caption images (not owned; a freed list is forgotten).
    cl::TCustomImageList* HeaderImages() const noexcept { return headerImages_.Get(); }
    void SetHeaderImages(cl::TCustomImageList* value) { headerImages_.Set(value); }
    // Column widths fitted to their content and put back (Ctrl+'+' and
    // Ctrl+'-'); positions, -1 for the first or the last.
    void AutoFitColumns(bool animated = true, TSmartAutoFitType smartAutoFitType = smaUseColumnOption,
                        TColumnIndex rangeStartCol = -1, TColumnIndex rangeEndCol = -1);
    void RestoreColumns();
    TVTHeaderInput& HeaderInput() noexcept { return headerInput_; }

    TVTHeaderPaintEvent OnHeaderDraw;
    TVTHeaderPaintQueryElementsEvent OnHeaderDrawQueryElements;
    TVTAdvancedHeaderPaintEvent OnAdvancedHeaderDraw;
    TVTHeaderClickEvent OnHeaderClick;
    TVTHeaderClickEvent OnHeaderImageClick;
    TVTHeaderClickEvent OnHeaderCheckBoxClick;
    TVTHeaderClickEvent OnHeaderDblClick;
    TVTHeaderMouseEvent OnHeaderMouseDown;
    TVTHeaderMouseEvent OnHeaderMouseUp;
    TVTHeaderMouseMoveEvent OnHeaderMouseMove;
    TVTHeaderDraggingEvent OnHeaderDragging;
    TVTHeaderDraggedEvent OnHeaderDragged;
    TVTHeaderDraggedOutEvent OnHeaderDraggedOut;
    TVTGetHeaderCursorEvent OnGetHeaderCursor;
    TVTBeforeColumnWidthTrackingEvent OnBeforeColumnWidthTracking;
    TVTColumnWidthTrackingEvent OnColumnWidthTracking;
    TVTAfterColumnWidthTrackingEvent OnAfterColumnWidthTracking;
    TVTBeforeHeaderHeightTrackingEvent OnBeforeHeaderHeightTracking;
    TVTHeaderHeightTrackingEvent OnHeaderHeightTracking;
    TVTAfterHeaderHeightTrackingEvent OnAfterHeaderHeightTracking;
    TVTColumnWidthDblClickResizeEvent OnColumnWidthDblClickResize;
    TVTHeaderHeightDblClickResizeEvent OnHeaderHeightDblClickResize;
    TVTCanSplitterResizeColumnEvent OnCanSplitterResizeColumn;
    TVTBeforeAutoFitColumnsEvent OnBeforeAutoFitColumns;
    TVTAfterAutoFitColumnsEvent OnAfterAutoFitColumns;
    TVTBeforeAutoFitColumnEvent OnBeforeAutoFitColumn;
    TVTAfterAutoFitColumnEvent OnAfterAutoFitColumn;
    // ===== end of header =====

protected:
    // Each area answers the messages it handles: true when the message is
    // done with and must not reach the control base.
    bool PaintMessage(cl::TMessage& message);
    bool HintMessage(cl::TMessage& message);
    bool KeyboardMessage(cl::TMessage& message);
    bool MouseMessage(cl::TMessage& message);
    bool EditMessage(cl::TMessage& message);
    bool TransferMessage(cl::TMessage& message);

    // ===== painting: protected (paint/) =====
    // ===== end of painting: protected =====

    // ===== hints: protected (hints/) =====
    // ===== end of hints: protected =====

    // ===== keyboard: protected (keyboard/) =====
    // ===== end of keyboard: protected =====

    // ===== mouse: protected (mouse/) =====
    // ===== end of mouse: protected =====

    // ===== editing: protected (edit/) =====
    // ===== end of editing: protected =====

    // ===== transfer: protected (transfer/) =====
    // ===== end of transfer: protected =====

    // ===== header input (header/) =====
    // The header's answer to a window message: true when it is done with.
    // The window procedure asks it first while the header is in an
    // interaction state, otherwise after the mouse's own handling.
    bool HeaderMessage(cl::TMessage& message);
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

    friend class TVTHeaderPainter;
    friend class TVTHeaderInput;
    virtual void DoHeaderDraw(cl::TCanvas& canvas, TVTreeColumn* column, const cl::TRect& r, bool hover,
                              bool pressed, TVTDropMarkMode dropMark);
    virtual void DoHeaderDrawQueryElements(THeaderPaintInfo& paintInfo, THeaderPaintElements& elements);
    virtual void DoAdvancedHeaderDraw(THeaderPaintInfo& paintInfo, THeaderPaintElements elements);
    void DoHeaderClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void DoHeaderImageClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void DoHeaderCheckBoxClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x,
                               int y);
    virtual void DoHeaderMouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    virtual void DoHeaderMouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    virtual void DoHeaderMouseMove(cl::TShiftState shift, int x, int y);
    virtual bool DoHeaderDragging(TColumnIndex column);
    virtual void DoHeaderDragged(TColumnIndex column, std::int32_t oldPosition);
    virtual void DoHeaderDraggedOut(TColumnIndex column, cl::TPoint dropPosition);
    virtual void DoGetHeaderCursor(HCURSOR& cursor);
    // ===== end of header input: protected =====

private:
    // ===== painting: private (paint/) =====
    // ===== end of painting: private =====

    // ===== hints: private (hints/) =====
    // ===== end of hints: private =====

    // ===== keyboard: private (keyboard/) =====
    // ===== end of keyboard: private =====

    // ===== mouse: private (mouse/) =====
    // ===== end of mouse: private =====

    // ===== editing: private (edit/) =====
    // ===== end of editing: private =====

    // ===== transfer: private (transfer/) =====
    // ===== end of transfer: private =====

    // ===== header: private (header/) =====
    TVTHeaderInput headerInput_{*this};
    cl::ImageListReference headerImages_{*this};
    // ===== end of header: private =====
};
