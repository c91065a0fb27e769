/*
 * Works out a control's rectangles from its position and size, and builds a window region from the
 * runs of a picture's mask.
 */
#include "skin/core/animutil/win/ControlGeometry.h"

#include "classlib/gui/window/ClientOffset.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/core/compose/win/SkinRegionHandles.h"

namespace skincore {

// The shift keeps the size: a 100 x 50 client area at offset (4, 23) becomes (4, 23, 104, 73).
cl::TRect GetClientRectInWindow(cl::TControl& control) {
    const cl::TPoint offset = cl::ClientOffsetInWindow(control);
    return cl::OffsetRect(control.ClientRect(), offset.X, offset.Y);
}

cl::TRect GetControlBounds(const cl::TControl& control) {
    return cl::Bounds(control.Left(), control.Top(), control.Width(), control.Height());
}

cl::UniqueRegion CreateRegionFromPicture(const ConstSkinPixels& picture, int w, int h, cl::TColor maskColor,
                                         TseMaskMode mode) {
    // Without a pixel inside, the run list is empty and the caller gets no region, so the result
    // must be tested before use.
    return RegionFromRects(PictureMaskRuns(picture, w, h, maskColor, mode));
}

} // namespace skincore
