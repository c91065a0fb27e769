#include "skin/core/animutil/win/ControlGeometry.h"

#include "classlib/gui/window/WinControl.h"
#include "skin/core/compose/win/SkinRegionHandles.h"

namespace se {

cl::TPoint GetClientOffset(cl::TControl& control) {
    auto* windowed = dynamic_cast<cl::TWinControl*>(&control);
    if (windowed == nullptr) return {};
    POINT client{0, 0};
    ::ClientToScreen(windowed->Handle(), &client);
    cl::TPoint corner{control.Left(), control.Top()};
    if (control.Parent() != nullptr) corner = control.Parent()->ClientToScreen(corner);
    return {client.x - corner.X, client.y - corner.Y};
}

cl::TRect GetClientRectInWindow(cl::TControl& control) {
    const cl::TPoint offset = GetClientOffset(control);
    return cl::OffsetRect(control.ClientRect(), offset.X, offset.Y);
}

cl::TRect GetControlBounds(const cl::TControl& control) {
    return cl::Bounds(control.Left(), control.Top(), control.Width(), control.Height());
}

cl::UniqueRegion CreateRegionFromPicture(const ConstSkinPixels& picture, int w, int h, cl::TColor maskColor,
                                         TseMaskMode mode) {
    return RegionFromRects(PictureMaskRuns(picture, w, h, maskColor, mode));
}

} // namespace se
