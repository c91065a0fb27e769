#include "skin/controls/buttons/ImagesMenuFace.h"

#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/TControl.h"
#include "skin/controls/buttons/ButtonGlyph.h"

namespace skincontrols {

void ImagesMenuFace::Attach(SkinImagesPopup* menu, std::function<void()> changed, std::function<void()> closed) {
    if (menu_ != nullptr && menu_ != menu) menu_->SetButtonEvents(nullptr, nullptr);
    menu_ = menu;
    if (menu_ == nullptr) return;
    const auto guard = [this](std::function<void()> f) -> std::function<void()> {
        if (!f) return nullptr;
        return [alive = life_.Token(), f = std::move(f)] {
            if (*alive) f();
        };
    };
    menu_->SetButtonEvents(guard(std::move(changed)), guard(std::move(closed)));
}

bool ImagesMenuFace::Draw(const ButtonGlyph& glyph, cl::TCanvas& canvas, const cl::TRect& bounds,
                          const cl::ustring& caption, bool enabled) const {
    if (menu_ == nullptr || !UseImage) return false;
    int index = -1;
    cl::ustring itemCaption;
    if (!menu_->Chosen(index, itemCaption)) return false;
    cl::TCustomImageList* images = menu_->Images();
    if (images == nullptr || index < 0 || index >= images->Count()) return false;
    glyph.DrawImage(canvas, bounds, UseCaption ? itemCaption : caption, *images, index, enabled);
    return true;
}

void DropButtonMenus(cl::TControl& button, SkinMenuPopup* popup, SkinImagesPopup* images,
                     const std::function<void()>& onShow) {
    const cl::TPoint origin = button.ClientOrigin();
    const cl::TRect screen = cl::Bounds(origin.X, origin.Y, button.Width(), button.Height());
    if (popup != nullptr) {
        if (onShow) onShow();
        popup->PopupFromRect2(button, screen, false);
    }
    if (images != nullptr) {
        if (onShow) onShow();
        images->PopupFromRect2(button, screen);
    }
}

} // namespace skincontrols
