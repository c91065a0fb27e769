/*
 * Links a button to its images menu and opens a menu button's menus. Attach exchanges handlers
 * with the menu, and Draw puts the chosen item on the face while the menu lives. DropButtonMenus
 * stands apart from that state: it calls out to handlers that may free anything involved, so it
 * tests lifetimes after each call before it touches the button or a menu.
 */
#include "skin/controls/buttons/ImagesMenuFace.h"

#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/controls/buttons/ButtonGlyph.h"

namespace skincontrols {

void ImagesMenuFace::Attach(SkinImagesPopup* menu, std::function<void()> changed, std::function<void()> closed) {
    SkinImagesPopup* const held = Menu();
    // The same menu attached again is not cleared first, since its handlers are replaced below.
    if (held != nullptr && held != menu) held->SetButtonEvents(nullptr, nullptr);
    menu_ = menu;
    menuAlive_ = menu != nullptr ? cl::Survival{&menu->MenuLife()} : cl::Survival{};
    if (menu_ == nullptr) return;
    // Each handler carries a copy of the life token and not this, so a menu that outlives the face
    // can still call it: the token then reads false and f is not run. An empty function stays
    // null, as calling it inside the wrapper would throw.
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
    SkinImagesPopup* const menu = Menu();
    if (menu == nullptr || !UseImage) return false;
    int index = -1;
    cl::ustring itemCaption;
    if (!menu->Chosen(index, itemCaption)) return false;
    cl::TCustomImageList* images = menu->Images();
    if (images == nullptr || index < 0 || index >= images->Count()) return false;
    glyph.DrawImage(canvas, bounds, UseCaption ? itemCaption : caption, *images, index, enabled);
    return true;
}

namespace {

// The button and every container up to its form are shown and enabled, and
// none of them is released and on its way out.
bool DropperActs(const cl::TControl& button) noexcept {
    if (button.Departing()) return false;
    // Unlike InReachOnItsForm, this walk includes the form itself, so a hidden form stops the
    // drop.
    for (const cl::TControl* c = &button; c != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

} // namespace

// onShow's handler may free or release the button or a menu, or hide or
// disable the button: a button that acted before and stopped opens nothing
// more.
bool DropButtonMenus(cl::TControl& button, SkinMenuPopup* popup, SkinImagesPopup* images,
                     const std::function<void()>& onShow) {
    // The place is taken before any handler runs, while the button surely exists, and serves both
    // menus.
    const cl::TPoint origin = button.ClientOrigin();
    const cl::TRect screen = cl::Bounds(origin.X, origin.Y, button.Width(), button.Height());
    // A button that was already hidden or disabled may still be dropped by code; from then on it
    // only has to stay alive.
    const bool acted = DropperActs(button);
    const cl::Survival buttonAlive{&button};
    const cl::Survival popupAlive{popup != nullptr ? &popup->MenuLife() : nullptr};
    const cl::Survival imagesAlive{images != nullptr ? &images->MenuLife() : nullptr};
    // buttonAlive is tested first so that DropperActs never reads a freed button.
    const auto stillActs = [&] { return buttonAlive && (!acted || DropperActs(button)); };
    bool opened = false;
    if (popup != nullptr) {
        if (onShow) onShow();
        if (!stillActs()) return false;
        if (popupAlive) opened = popup->PopupFromRect2(button, screen, false);
    }
    if (images != nullptr && buttonAlive && imagesAlive) {
        if (onShow) onShow();
        if (!stillActs()) return false;
        // opened stands on the right of the ||, so the images menu is asked to open even when the
        // popup menu already did.
        if (imagesAlive) opened = images->PopupFromRect2(button, screen) || opened;
    }
    return opened;
}

} // namespace skincontrols
