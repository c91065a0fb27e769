// The frame of a form at one window size: client rectangle, caption and buttons
// rows, the bands the border is drawn in, the sizing corners and where the mask
// and the window region go. One function of the window size and the skin's frame
// (or the default look); the non-client size, painting, hit testing and the
// layered border all read its answer.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/forms/frame/geometry/FormSkinFrame.h"

#include <optional>

namespace skinframe {

// How the frame is drawn.
enum class FrameLook {
    None, // borderless (or a maximized child shown in its parent's frame): all client
    Default, // built-in look: bevelled 3-pixel border and a striped caption
    Skinned, // composed from the skin's frame picture
    LayeredFull, // the layered border draws the whole frame outside the window
};

enum class RegionKind {
    Remove, // the window keeps no region
    Rectangle, // Region.Rect
    Mask, // the rectangle MaskRectArea joined with the four mask strips
};

struct FrameInput {
    cl::TSize Window; // the window's size, non-client area included
    FormBorder Border = FormBorder::Sizeable;
    bool MaximizedChild = false; // an MDI child shown maximized: no frame of its own
    const FormSkinFrame* Skin = nullptr; // nullptr: the default look (not owned)
    bool LayeredFullBorder = false; // the layered border is in use with a full-border frame
    // Collapsed to its caption under the layered full border: the height its
    // region keeps.
    std::optional<int> CollapsedHeight;
};

// Where each of the four border bands goes in window coordinates; an empty
// rectangle for a band that has no pixels at this size.
struct FrameBands {
    cl::TRect Top;
    cl::TRect Left;
    cl::TRect Right;
    cl::TRect Bottom;

    bool operator==(const FrameBands&) const = default;
};

struct FrameGeometry {
    FrameLook Look = FrameLook::None;
    cl::TSize Window;
    // The client area the window gets (right and bottom raised to left and top).
    cl::TRect Client;
    // The skin's corner points and client rectangle at this size, as the
    // frame is cut and hit testing reads it.
    skincore::TbsNinePieceCut Cut;
    cl::TRect CaptionRect;
    cl::TRect ButtonsRect;
    int ButtonsOffset = 0;
    bool ButtonsInLeft = false;
    cl::TPoint HitTestLTPoint;
    cl::TPoint HitTestRTPoint;
    cl::TPoint HitTestLBPoint;
    cl::TPoint HitTestRBPoint;
    cl::TRect MaskRectArea;
    FrameBands Bands;
    // Where the mask strips become regions (RegionKind::Mask).
    cl::TPoint MaskTopAt;
    cl::TPoint MaskLeftAt;
    cl::TPoint MaskRightAt;
    cl::TPoint MaskBottomAt;
    RegionKind Region = RegionKind::Remove;
    cl::TRect RegionRect;
    // Default look: the caption bar's height and the caption buttons' size.
    int CaptionHeight = 0;
    int ButtonSize = 0;
};

// The default look's caption height and caption button size.
int DefaultCaptionHeight(FormBorder border) noexcept;
int DefaultButtonSize(FormBorder border) noexcept;
constexpr int kDefaultBorder = 3;

FrameGeometry ComputeFrame(const FrameInput& input) noexcept;

// A rectangle of the frame picture at the window's size: moved or grown with
// the corner pieces it lies in.
cl::TRect MapSkinRect(const FormSkinFrame& skin, const FrameGeometry& frame, const cl::TRect& r) noexcept;

} // namespace skinframe
