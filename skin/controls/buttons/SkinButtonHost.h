// What the shared button core needs of the button that holds it: the control
// and its element binding and default font, and the few answers in which the
// windowed push button and the windowless tool button differ. Each button
// implements it; the core never sees the button's own class.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "skin/controls/buttons/ButtonPaintEvent.h"

namespace cl {
class TControl;
class TCustomImageList;
class TFont;
} // namespace cl

namespace skincore {
class TbsBitmap;
}

namespace skincontrols {

class SkinButtonCore;
class SkinElementBinding;

class SkinButtonHost {
public:
    // A list of a tool bar that gives the button's image, and whether to draw
    // it enabled; none off a bar.
    struct BarImages {
        cl::TCustomImageList* List = nullptr;
        bool Enabled = true;
    };

    virtual cl::TControl& HostControl() noexcept = 0;
    virtual SkinElementBinding& HostBinding() noexcept = 0;
    virtual cl::TFont& HostDefaultFont() noexcept = 0;
    virtual bool HostUseSkinFont() const noexcept = 0;
    virtual const TbsButtonPaintEvent& HostPaintEvent() const noexcept = 0;
    // The core of a sibling button of the same kind, for the group rule;
    // nullptr for any other control.
    virtual SkinButtonCore* SiblingCore(cl::TControl* control) noexcept = 0;

    // The fade heads for the hot picture: hot, or focused where the button
    // takes the focus.
    virtual bool TowardsHot() const = 0;
    // The button lets its element fade (a flat or transparent one does not).
    virtual bool MayFade() const { return true; }
    // The button lets its element's frames play (a flat one does not).
    virtual bool MayAnimate() const { return true; }
    // The focus frame of an element that shows one.
    virtual bool ShowsFocusFrame() const { return false; }
    // The caption the face shows.
    virtual cl::ustring FaceCaption() const = 0;
    // The tool bar's image for the state, taken before the button's own list
    // when the button has no glyph; none for a button off a bar.
    virtual BarImages ToolBarImages(bool /*down*/, bool /*mouseIn*/) const { return {}; }

    virtual void SetDown(bool value) = 0;
    virtual void ButtonClick() = 0;
    // The skinned look with the state picture rect (a menu button adds its
    // track part and marker).
    virtual void DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) = 0;
    // The images menu closed; a menu button leaves its tracked state.
    virtual void ImagesMenuClosed() = 0;
    // The class library's left press of the control is over, as when the
    // control's own window loses the mouse.
    virtual void EndLibraryPress() = 0;

protected:
    ~SkinButtonHost() = default;
};

} // namespace skincontrols
