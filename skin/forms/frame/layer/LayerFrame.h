// The geometry of the layered border: a frame picture with alpha drawn around
// the form in four windows outside its rectangle. Its thickness and sizing
// corners, the frame rectangle for the form's bounds, the sizes of the four
// strip images, which zone a point of a strip window is on, and the frame's
// alpha for the form's. Plain values copied from the skin's layer frame.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/core/compose/TbsNinePieceCut.h"
#include "skin/forms/frame/geometry/BorderSizes.h"

namespace skinframe {

struct LayerFrameData {
    cl::TSize PictureSize; // the frame picture
    skincore::TbsNinePieceCut Cut; // its client rectangle is where the form lies in the picture
    cl::TRect BorderRect; // outer edge of the mouse-sensitive border; empty: the frame ignores the mouse
    cl::TRect CaptionRect;
    cl::TPoint HitTestLTPoint;
    cl::TPoint HitTestRTPoint;
    cl::TPoint HitTestLBPoint;
    cl::TPoint HitTestRBPoint;
    int HitTestSize = 0; // depth of the edge sizing zones
    bool HitTestEnable = false; // the strips size and move the form (off: they only show)
    int AlphaBlendValue = 255;
    int InActiveAlphaBlendValue = 255;
    bool FullBorder = false; // the top strip carries the caption and its objects
    bool FullStretch = false; // the side bands stretch instead of tiling
    int RollUpFormHeight = 0;
    int LeftOffset = 0;
    int TopOffset = 0;
    int WidthOffset = 0;
    int HeightOffset = 0;
    // The caption band of a full border: where its buttons and system-menu
    // button go (empty: from the caption rectangle) and their top offsets.
    cl::TRect ButtonsRect;
    cl::TRect SysMenuButtonRect;
    int ButtonsTopOffset = 0;
    int SysButtonTopOffset = 0;
    // The blur behind the strips: the mask picture (-1: none) and the inner
    // and outer limits of the blurred band in the frame picture.
    int BlurMaskPictureIndex = -1;
    cl::TRect IntersectBlurMaskRect;
    cl::TRect ExcludeBlurMaskRect;
};

// Extent of the four corner sizing zones, measured from the frame's outer corners.
struct CornerExtents {
    cl::TSize TopLeft;
    cl::TSize TopRight;
    cl::TSize BottomLeft;
    cl::TSize BottomRight;

    bool operator==(const CornerExtents&) const = default;
};

struct LayerSizes {
    BorderSizes Border;
    CornerExtents Corners;
};

// Sizes derived when the frame is prepared. Without a border rectangle the
// thickness is 0 on every side and the corner extents stay as they were.
LayerSizes DeriveLayerSizes(const LayerFrameData& data, const LayerSizes& previous) noexcept;

// The frame's screen rectangle around a form with the given bounds; collapsed:
// the form is rolled up to its caption (or minimized to it).
cl::TRect LayerFrameRect(const LayerFrameData& data, const cl::TRect& formBounds, bool collapsed) noexcept;

// The four strip images for a frame of the given size.
struct LayerStrips {
    cl::TSize Top;
    cl::TSize Bottom;
    cl::TSize Left; // 0 x 0 when no rows are left between the bands, or the picture has none there
    cl::TSize Right;
    int BottomSourceTop = 0; // the bottom band shows the picture's lowest rows from here
    int SideBand = 0; // rows of the picture the sides repeat; 0: the sides stay empty
    int SideTiles = 0; // copies of the side band (tiled sides only)

    bool operator==(const LayerStrips&) const = default;
};

LayerStrips LayerStripSizes(const LayerFrameData& data, cl::TSize frame) noexcept;

enum class LayerWindow { Left, Top, Right, Bottom };

// Caption and Object: the caption band of a full border, on its title or on
// one of its buttons.
enum class LayerHit { None, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Caption, Object };

struct LayerHitInput {
    LayerWindow Window = LayerWindow::Top;
    cl::TRect WindowRect; // the strip window on the screen
    cl::TRect FormBounds; // the form on the screen
    bool CanSize = true; // normal state, not rolled up, sizeable
};

// The sizing zone under the cursor (screen coordinates); the caption objects
// of a full border are tracked apart.
LayerHit LayerHitTest(const LayerFrameData& data, const LayerSizes& sizes, const LayerHitInput& input,
                      cl::TPoint cursor) noexcept;

// The frame's constant alpha, active and inactive, for the form's alpha: the
// skin's values scaled, ties rounded to even.
struct LayerAlpha {
    int Active = 255;
    int Inactive = 255;

    bool operator==(const LayerAlpha&) const = default;
};

LayerAlpha CheckFormAlpha(const LayerFrameData& data, int formAlpha) noexcept;

} // namespace skinframe
