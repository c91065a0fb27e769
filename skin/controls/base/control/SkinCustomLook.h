// What the windowed and the windowless skinned control whose picture
// stretches share beside their look: the default size and font of the
// default look, the choice of the element's font, the element's client
// rectangle at the current size, and the sizing a skin change and a new size
// go through. Both custom bases derive from it beside their base; it reaches
// the control and its element binding through the references they hand it.
// Owns the default font.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/model/ElementSizing.h"

#include <memory>

namespace cl {
class TControl;
}

namespace skincontrols {

class SkinElementBinding;

class SkinCustomLook {
public:
    int DefaultWidth() const noexcept { return defaultWidth_; }
    // Applied at once while the control shows its default look.
    void SetDefaultWidth(int value);
    int DefaultHeight() const noexcept { return defaultHeight_; }
    void SetDefaultHeight(int value);
    cl::TFont& DefaultFont() noexcept { return *defaultFont_; }
    // Takes a copy of the font.
    void SetDefaultFont(const cl::TFont& font);
    bool UseSkinFont() const noexcept { return useSkinFont_; }
    void SetUseSkinFont(bool value) noexcept { useSkinFont_ = value; }
    // NewClRect: the element's client rectangle at the current size.
    cl::TRect RealClientRect() const noexcept;
    int RealClientLeft() const noexcept { return RealClientRect().Left; }
    int RealClientTop() const noexcept { return RealClientRect().Top; }
    int RealClientWidth() const noexcept { return RealClientRect().Width(); }
    int RealClientHeight() const noexcept { return RealClientRect().Height(); }

protected:
    // control and binding: the control's own, not owned.
    SkinCustomLook(cl::TControl& control, SkinElementBinding& binding);
    virtual ~SkinCustomLook();
    SkinCustomLook(const SkinCustomLook&) = delete;
    SkinCustomLook& operator=(const SkinCustomLook&) = delete;

    // The default font changed; descendants copy it into inner controls.
    virtual void DefaultFontChanged() {}
    // After a skin change's lookup: the size the element allows at the
    // current one, or the default size without an element; true when the
    // control was resized with an element (the resize repainted it).
    bool ApplySkinSize();
    // A new size the element corrects (after a lookup), and the top that
    // centres the control on a tool bar that lines its children up.
    skinmodel::BoundsChange FitBounds(int& top, int width, int height);

private:
    cl::TControl& control_;
    SkinElementBinding& binding_;
    int defaultWidth_ = 0;
    int defaultHeight_ = 0;
    std::unique_ptr<cl::TFont> defaultFont_;
    bool useSkinFont_ = true;
};

} // namespace skincontrols
