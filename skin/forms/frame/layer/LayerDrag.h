// One step of sizing a form by dragging its layered border: the bounds the form
// takes for a mouse movement, or none when the step is skipped (no movement,
// the size is at its limit, or the cursor is still inside the zone's inner
// limit while moving outwards).
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/forms/frame/geometry/BorderSizes.h"
#include "skin/forms/frame/layer/LayerFrame.h"

#include <optional>

namespace skinframe {

struct DragLimits {
    int MinWidth = 0;
    int MaxWidth = 0;
    int MinHeight = 0;
    int MaxHeight = 0;
};

struct DragInput {
    LayerHit Zone = LayerHit::None;
    cl::TRect Form; // the form's bounds now
    int Dx = 0; // the mouse's movement since the last step
    int Dy = 0;
    cl::TPoint Cursor; // screen coordinates
    DragLimits Limits;
    BorderSizes Border; // the layered border's thickness
    int HitTestSize = 0; // depth of its sizing zones
};

struct DragStep {
    cl::TRect Bounds; // the form's new bounds
    bool MoveFrameFirst = false; // the frame moves before the form grows upwards
};

std::optional<DragStep> LayerDragStep(const DragInput& input) noexcept;

// A drag on the caption band of a full border moves the form by the mouse's
// movement; snapped is where the magnetic edges would put it (none: no
// magnetism). None: the form stays where it is for this step.
std::optional<cl::TPoint> LayerCaptionMoveTo(cl::TPoint formTopLeft, int dx, int dy,
                                             std::optional<cl::TPoint> snapped) noexcept;

} // namespace skinframe
