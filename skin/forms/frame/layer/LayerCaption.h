// The caption band a full layered border carries in its top strip: where the
// form's caption buttons, its title and its system-menu button lie in the
// strip's picture, which is the frame picture widened with the form.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/forms/frame/caption/CaptionObjects.h"
#include "skin/forms/frame/layer/LayerFrame.h"

namespace skinframe {

struct LayerCaptionInput {
    cl::TRect CaptionRect; // in the frame picture
    cl::TRect ButtonsRect; // empty: the buttons line up from the caption's right end
    cl::TRect SysMenuButtonRect; // empty: the system-menu button goes at the caption's left
    int ButtonsTopOffset = 0; // 0: the buttons' top is the caption's
    int SysButtonTopOffset = 0;
    int Growth = 0; // the strip's width less the frame picture's
    int ButtonsOffset = 0; // the skin's gap between buttons
    IconSizing Icon;
};

LayerCaptionInput LayerCaptionInputOf(const LayerFrameData& data, int growth, int buttonsOffset,
                                      const IconSizing& icon = {}) noexcept;

// Places the objects in strip coordinates: close, maximize, minimize, roll-up
// and minimize-to-tray buttons (those with pictures of their own, shown) from
// the right, the first caption title between, the system-menu button at the
// left. Objects the band has no place for get an empty rectangle.
void LayoutLayerCaptionObjects(CaptionObjectList objects, const LayerCaptionInput& input);

} // namespace skinframe
