// The frame of a form as the skin describes it: the size of the frame picture,
// its corner points and rectangles, the sizing zones and the mask. Plain values
// copied from the skin by the windowed side; nothing is owned.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/core/compose/TbsNinePieceCut.h"

namespace skinframe {

struct FormSkinFrame {
    cl::TSize PictureSize; // the frame picture: the frame at its stored size
    // Where the corner pieces of the picture end and begin, the client area
    // inside the picture, and which sides stretch.
    skincore::TbsNinePieceCut Cut;
    cl::TRect CaptionRect; // empty when the skin has none
    cl::TRect ButtonsRect; // empty when the skin has none
    int ButtonsOffset = 0; // gap between caption buttons
    bool CapButtonsInLeft = false;
    cl::TRect MaskRectArea; // the part of the mask that is wholly inside
    // Inner corners of the corner sizing zones.
    cl::TPoint HitTestLTPoint;
    cl::TPoint HitTestRTPoint;
    cl::TPoint HitTestLBPoint;
    cl::TPoint HitTestRBPoint;
    int BorderW = 0; // depth of the sizing zone inside the frame
    int FormMinWidth = 0;
    int FormMinHeight = 0;
    bool HasMask = false;
};

// The form's border style, as the class library names its values.
enum class FormBorder { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };

} // namespace skinframe
