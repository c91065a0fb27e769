// Which of a button element's state pictures a control shows: the state
// rectangles with their fallbacks, and the one function that picks the face for
// a control's state. Both button families use it, each with its own order.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "controls/common/ControlState.h"

namespace skinmodel {

using nx::ControlState;

// The state pictures of an element, each of the skin rectangle's size and in
// the same picture; an empty rectangle is a picture the skin leaves out.
struct StateRects {
    cl::TRect SkinRect;
    cl::TRect ActiveSkinRect;
    cl::TRect DownSkinRect;
    cl::TRect DisabledSkinRect;
    // Left empty by the caller while a frame animation runs, so its frames show.
    cl::TRect FocusedSkinRect;
};

// The rectangles as a control keeps them: a missing hot picture is the normal
// one, a missing pressed picture the hot one.
StateRects ApplyStateFallbacks(StateRects rects) noexcept;

enum class StateFace { Normal, Hot, Down, Focused, Disabled };

// The windowed push button puts a disabled picture before every other state;
// the windowless speed button shows pressed and hot first, knows no focus or
// default role, and shows a disabled one without a disabled picture as normal.
enum class FaceOrder { PushButton, SpeedButton };

struct FacePick {
    StateFace Face = StateFace::Normal;
    cl::TRect Rect;
    bool Down = false; // drawn as pressed (font colour, glyph)
    bool MouseIn = false; // drawn as hot

    bool operator==(const FacePick&) const = default;
};

// morphWeight is the fade towards the hot picture (0 when the control does not
// fade); at 1 the hot picture stays until the fade back begins.
FacePick PickStateFace(const StateRects& rects, const ControlState& state, FaceOrder order,
                       double morphWeight = 0.0) noexcept;

} // namespace skinmodel
