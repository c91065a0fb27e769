// The images menu a button may open and show on its face: with
// UseImagesMenuImage the chosen item's image stands where the glyph would,
// beside the item's caption (UseImagesMenuCaption) or the button's own.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/geometry/Geometry.h"
#include "skin/controls/base/control/SkinImagesPopup.h"
#include "skin/controls/base/control/SkinMenuPopup.h"

#include <functional>
#include <memory>

namespace cl {
class TCanvas;
class TControl;
} // namespace cl

namespace skincontrols {

class ButtonGlyph;

class ImagesMenuFace {
public:
    ImagesMenuFace() = default;
    // The menu is not called: it may be gone already. The handlers it holds
    // from here do nothing from now on.
    ~ImagesMenuFace() { life_.End(); }
    ImagesMenuFace(const ImagesMenuFace&) = delete;
    ImagesMenuFace& operator=(const ImagesMenuFace&) = delete;

    // nullptr once the menu given has been freed.
    SkinImagesPopup* Menu() const noexcept { return menu_ != nullptr && menuAlive_.Alive() ? menu_ : nullptr; }
    // The button hears through changed and closed; the menu attached before
    // is let go.
    void Attach(SkinImagesPopup* menu, std::function<void()> changed, std::function<void()> closed);
    bool UseImage = false;
    bool UseCaption = false;

    // Draws the chosen item's image and the caption in bounds as the glyph
    // would be laid out; false (nothing drawn) when the face shows no item.
    bool Draw(const ButtonGlyph& glyph, cl::TCanvas& canvas, const cl::TRect& bounds, const cl::ustring& caption,
              bool enabled) const;

private:
    SkinImagesPopup* menu_ = nullptr; // not owned
    cl::Survival menuAlive_;
    cl::LifeMark life_;
};

// A menu button's drop: its popup menu, then its images menu, each under the
// button's place on the screen and each told through onShow first. Whether a
// menu opened: none does once onShow's handler freed, released, hid or
// disabled the button (a container or its form too), and none did when each
// menu refused to open.
bool DropButtonMenus(cl::TControl& button, SkinMenuPopup* popup, SkinImagesPopup* images,
                     const std::function<void()>& onShow);

} // namespace skincontrols
