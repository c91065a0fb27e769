// The class library's own drag and drop: the kinds, states and messages of a
// drag, and TDragObject, what is being dragged. While a drag runs, targets see
// CM_DRAG (WParam a TDragMessage, LParam a TDragRec*) and the source control
// sees CM_DRAGSTART and CM_DRAGEND, its DoStartDrag and DoEndDrag. The drag
// manager owns the drag object while the drag runs.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/TControl.h"

#include <memory>

namespace cl {

enum class TDragMode { dmManual, dmAutomatic };
using enum TDragMode;

enum class TDragKind { dkDrag, dkDock };
using enum TDragKind;

enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using enum TDragState;

enum class TDragMessage { dmDragEnter, dmDragLeave, dmDragMove, dmDragDrop, dmDragCancel, dmFindTarget };
using enum TDragMessage;

class TDragObject;

// What CM_DRAG carries. For enter and move a target sets Result non-zero to
// accept; for dmFindTarget a windowed control may answer with the TControl*
// under Pos (Result 0 leaves the choice to the manager).
struct TDragRec {
    TPoint Pos; // screen coordinates
    TDragObject* Source = nullptr; // not owned
    TControl* Target = nullptr; // not owned
    bool Docking = false;
};

// Sent to the source when the drag starts: LParam a
// std::unique_ptr<TDragObject>* the control may fill with its own object.
constexpr UINT CM_DRAGSTART = CM_BASE + 0x51;
// Sent to the source when the drag ends: LParam a TDragEndInfo*.
constexpr UINT CM_DRAGEND = CM_BASE + 0x52;

struct TDragEndInfo {
    TControl* Target = nullptr; // the control dropped on, nullptr when none took it
    TPoint Pos; // screen coordinates
    bool Canceled = false; // Escape, the right button, or a lost capture
};

class TDragObject {
public:
    TDragObject() = default;
    TDragObject(const TDragObject&) = delete;
    TDragObject& operator=(const TDragObject&) = delete;
    virtual ~TDragObject() = default;

    // The cursor over a target that accepts or refuses the drop.
    virtual TCursor GetDragCursor(bool accepted, int x, int y);
    // Hides the drag image while the screen under it changes (painting,
    // scrolling); calls nest and each Hide needs its Show.
    void HideDragImage();
    void ShowDragImage();
    bool DragImageVisible() const noexcept { return hideCount_ == 0; }
    // The drag ended on target (nullptr: nowhere), accepted or not.
    virtual void Finished(TControl* target, int x, int y, bool accepted);

    TPoint DragPos() const noexcept { return dragPos_; }
    TControl* DragTarget() const noexcept { return dragTarget_; }
    bool Dropped() const noexcept { return dropped_; }
    bool Cancelling() const noexcept { return cancelling_; }

protected:
    virtual void DragImageHidden() {}
    virtual void DragImageShown() {}

private:
    friend class DragManager;
    TPoint dragPos_;
    TControl* dragTarget_ = nullptr; // not owned
    bool dropped_ = false;
    bool cancelling_ = false;
    int hideCount_ = 0;
};

} // namespace cl
