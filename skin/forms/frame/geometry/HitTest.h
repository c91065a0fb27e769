// Hit testing of a form's frame: which part of the window a point lies on, for
// the default look and for a skinned frame, read from the frame geometry.
// Points are in window coordinates (the window's own top-left corner is 0, 0).
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/forms/frame/geometry/FrameGeometry.h"

#include <cstdint>
#include <vector>

namespace skinframe {

// The platform's hit-test codes the frame answers; Object is every other frame
// point, which the caption objects handle themselves.
enum class HitCode : int {
    Client = 1,
    Caption = 2,
    Left = 10,
    Right = 11,
    Top = 12,
    TopLeft = 13,
    TopRight = 14,
    Bottom = 15,
    BottomLeft = 16,
    BottomRight = 17,
    Object = 19,
};

// One border strip of the mask at the frame's size: black pixels are inside
// the window. A point outside the strip is not black.
struct MaskStrip {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Black; // row by row, non-zero = black

    bool IsBlack(int x, int y) const noexcept;
};

struct MaskStrips {
    MaskStrip Top;
    MaskStrip Left;
    MaskStrip Right;
    MaskStrip Bottom;
};

struct HitState {
    bool Maximized = false;
    bool Minimized = false;
    bool RolledUp = false;
    bool Sizeable = false; // the border style sizes, or the form always resizes
    bool ObjectActive = false; // a caption object is under the mouse
    bool SizeMove = false; // inside the platform's move or size loop
};

struct HitContext {
    HitState State;
    // Default look: the caption rectangle the buttons left.
    cl::TRect DefaultCaption;
    // Skinned: the caption title object, and the part at its left taken by quick buttons.
    cl::TRect CaptionObjectRect;
    int QuickButtonsWidth = 0;
    // The caption's other visible objects (buttons, animated and user objects):
    // a point of the caption band on none of them moves the form.
    std::vector<cl::TRect> ObjectRects;
    int BorderW = 0; // the skin's sizing depth
    const MaskStrips* Mask = nullptr; // the skin's mask at this size (not owned); nullptr without one
};

HitCode HitTestDefault(const FrameGeometry& frame, const HitContext& context, cl::TPoint p) noexcept;
HitCode HitTestSkin(const FrameGeometry& frame, const HitContext& context, cl::TPoint p) noexcept;

// The answer for a screen point: a form without a frame of its own is all
// client; the window's own rectangle, not a parent-relative position, gives
// the window coordinates.
HitCode FrameHitTest(const FrameGeometry& frame, const HitContext& context, cl::TPoint screenPoint,
                     const cl::TRect& windowRect) noexcept;

} // namespace skinframe
