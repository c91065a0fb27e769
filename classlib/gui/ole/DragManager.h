// DragManager: runs the one drag of the process. It follows the mouse through
// the application's message hook and the mouse capture, finds the control
// under the mouse, sends it CM_DRAG, shows the cursor the drag object asks
// for, and tells the source when the drag ends. MoveTo, Drop and Cancel are
// what the mouse and the Escape key do; tests call them directly.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/ole/TDragObject.h"

namespace cl {

class DragManager {
public:
    // Starts a drag of control of kind. Immediate starts at once; otherwise
    // the mouse must first move threshold pixels from here (-1: the system's
    // distance), and releasing the button before that is an ordinary click.
    static void BeginDrag(TControl* control, bool immediate = true, int threshold = -1, TDragKind kind = dkDrag);
    static bool Dragging() noexcept;
    // True while control is the source of the drag.
    static bool Dragging(const TControl* control) noexcept;
    static TControl* DragControl() noexcept;
    // nullptr before the drag really started.
    static TDragObject* DragObject() noexcept;

    static void MoveTo(TPoint screenPos);
    static void Drop(TPoint screenPos);
    static void Cancel();

    // The control a drag would reach at the screen position: the windowed
    // control under it, or the windowless child of it there.
    static TControl* FindDragTarget(TPoint screenPos, bool allowDisabled);
    // Sends a drag message to target; its result (non-zero: accepted).
    static LRESULT DragMessage(TControl* target, TDragMessage message, TDragObject* source, TPoint screenPos);

    // Hide / show the running drag's image, if any.
    static void HideDragImage();
    static void ShowDragImage();

    // Keeps the drag object's view of the drag current (for the steps above).
    static void SetObjectState(TDragObject& object, TPoint pos, TControl* target, bool dropped, bool cancelling);
};

} // namespace cl
