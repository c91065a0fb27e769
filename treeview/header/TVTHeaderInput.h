// The header's mouse and keyboard handling on a tree window: column-width and
// header-height tracking at the splitters, clicks on captions, images and
// check boxes, dragging a column to another position, the hover poll and
// fitting columns to their content. Part of its tree (which owns it); it
// keeps the tracking points and the image of a dragged column.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/Messages.h"
#include "treeview/header/VTHeaderEvents.h"
#include "treeview/mouse/TVTDragImage.h"

#include <windows.h>

#include <memory>

namespace tv {

class TVTWindowTree;

class TVTHeaderInput {
public:
    explicit TVTHeaderInput(TVTWindowTree& tree) noexcept : tree_(tree) {}
    TVTHeaderInput(const TVTHeaderInput&) = delete;
    TVTHeaderInput& operator=(const TVTHeaderInput&) = delete;

    // True when the message is done with. Mouse points are the messages'
    // own: screen points for the non-client messages, client points else.
    bool ProcessHeaderMessage(cl::TMessage& message);
    // A column drag or a splitter tracked (or about to be): the header then
    // comes first for every message.
    bool Interacting() const;

    // Points in the tree's client coordinates (the header lies above, at
    // negative Y).
    bool InHeader(cl::TPoint p) const;
    // The header-height splitter: the header's lower edge, 2 pixels either way.
    bool InHeaderSplitterArea(cl::TPoint p) const;
    // Finds the column whose right edge (left edge, right to left) is at p;
    // sets the track index and the track point.
    bool LocateColumnSplitter(cl::TPoint p);
    // Whether p is on a splitter a column can be resized at.
    bool OverColumnSplitter(cl::TPoint p);
    // Raises the column's click event; false when its handler freed the tree.
    [[nodiscard]] bool HandleHeaderClick(cl::TPoint p, cl::TMouseButton button, bool force, bool dblClick);
    // Redraws a column's caption (NoColumn: the whole header).
    void Invalidate(TColumnIndex column, bool expandToBorder = false);

    void AutoFitColumns(bool animated, TSmartAutoFitType smartAutoFitType, TColumnIndex rangeStartCol,
                        TColumnIndex rangeEndCol);

    cl::TPoint TrackPoint() const noexcept { return trackPoint_; }
    // The picture of a dragged column while a drag runs, else nil.
    const TVTDragImage* DragImage() const noexcept { return dragImage_.get(); }

private:
    bool HandleSize();
    bool HandleCancel();
    bool HandleSetCursor(cl::TMessage& message);
    bool HandleNcMouseMove(cl::TMessage& message);
    bool HandleLeftButtonDown(cl::TMessage& message, bool nonClient);
    bool HandleLeftButtonUp(cl::TMessage& message, bool nonClient);
    bool HandleOtherButtonDown(cl::TMessage& message, cl::TMouseButton button);
    bool HandleOtherButtonUp(cl::TMessage& message, cl::TMouseButton button);
    bool HandleDoubleClick(cl::TMessage& message, cl::TMouseButton button, bool nonClient);
    bool HandleHeaderTimer();
    bool ProcessHeaderMouseMove(cl::TPoint p, cl::TShiftState shift);
    void StartColumnDrag(cl::TPoint p, cl::TPoint dragStart);
    void DragColumnTo(cl::TPoint p);
    // False when the drop's handler freed the tree, and this input with it.
    bool EndColumnDrag(cl::TPoint screenPoint);
    void StopTreeTimersForHeader();

    cl::TPoint ToClient(cl::TPoint screen) const;
    cl::TPoint ToScreen(cl::TPoint client) const;
    cl::TPoint MessagePoint(const cl::TMessage& message, bool nonClient) const;
    cl::TPoint CursorClientPoint() const;
    int HeaderHeight() const;

    // The header's own events (fired through the tree).
    void DoBeforeColumnWidthTracking(TColumnIndex column, cl::TShiftState shift);
    bool DoColumnWidthTracking(TColumnIndex column, cl::TShiftState shift, cl::TPoint& trackPoint, cl::TPoint p);
    void DoAfterColumnWidthTracking(TColumnIndex column);
    void DoBeforeHeightTracking(cl::TShiftState shift);
    bool DoHeightTracking(cl::TPoint& p, cl::TShiftState shift);
    void DoAfterHeightTracking();
    bool DoColumnWidthDblClickResize(TColumnIndex column, cl::TPoint p, cl::TShiftState shift);
    bool DoHeightDblClickResize(cl::TPoint& p, cl::TShiftState shift);
    bool DoCanSplitterResizeColumn(cl::TPoint p, TColumnIndex column);
    bool DoBeforeAutoFitColumn(TColumnIndex column, TSmartAutoFitType smartAutoFitType);
    void DoAfterAutoFitColumn(TColumnIndex column);

    TVTWindowTree& tree_;
    cl::TPoint trackPoint_;
    cl::TPoint trackStart_;
    cl::TPoint dragStart_;
    std::unique_ptr<TVTDragImage> dragImage_;
};

} // namespace tv
