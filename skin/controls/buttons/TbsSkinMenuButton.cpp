#include "skin/controls/buttons/TbsSkinMenuButton.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/base/control/SkinMenuPopup.h"
#include "skin/controls/buttons/MenuButtonDrawing.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinMenuButtonControl.h"

#include <windows.h>

namespace skincontrols {

TbsSkinMenuButton::TbsSkinMenuButton(cl::TComponent* owner) : TbsSkinButton(owner) {
    SetSkinDataName(u"toolmenubutton");
}

void TbsSkinMenuButton::GetSkinData() {
    TbsSkinButton::GetSkinData();
    menu_.ReadSkin();
}

bool TbsSkinMenuButton::CanMenuTrack(int x, int y) const {
    return menu_.CanMenuTrack({x, y}, menu_.TrackRect());
}

// A button hidden, disabled or released by OnShowTrackMenu has no menu, nor
// has one whose menus refused to open: it comes up again, telling nobody,
// and its next press is a fresh one.
void TbsSkinMenuButton::TrackMenu() {
    const cl::Survival alive{this};
    if (menu_.TrackMenu(OnShowTrackMenu) || !alive) return;
    MenuRefused();
}

void TbsSkinMenuButton::MenuRefused() {
    menuTracked_ = false;
    SetDown(false);
}

void TbsSkinMenuButton::ImagesMenuClosed() {
    MenuClosed();
}

// The frames a hover started stop: the button shows pressed while its menu is open.
void TbsSkinMenuButton::DropDown() {
    Core().Frames().Stop();
    if (!Down()) SetDown(true);
    menuTracked_ = true;
    TrackMenu();
}

// The pointer may have left while the menu was open: hot only when it is
// over the button now.
void TbsSkinMenuButton::MenuClosed() {
    menuTracked_ = false;
    SetDown(false);
    POINT cursor{};
    GetCursorPos(&cursor);
    const bool over = HandleAllocated() && WindowFromPoint(cursor) == Handle();
    if (!over) Behaviour().MouseLeave();
    if (!cl::CallOut(cl::Survival{this}, OnHideTrackMenu, this)) return;
    // The pointer left while the menu held it: no leave came to hide the glow.
    if (!over && GlowVisible()) HideLayer();
    Invalidate();
}

// --- input

void TbsSkinMenuButton::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    if (button == cl::mbLeft) {
        menuTracked_ = CanMenuTrack(x, y);
        if (menuTracked_) {
            Behaviour().MouseEnter();
            DropDown();
            return;
        }
    }
    TbsSkinButton::MouseDown(button, shift, x, y);
}

void TbsSkinMenuButton::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    if (!menuTracked_) TbsSkinButton::MouseUp(button, shift, x, y);
}

// With a menu, Space opens it when the whole button opens it, and Space or
// Enter coming up clicks without the push button's ModalResult; without a
// menu the keys are the push button's.
bool TbsSkinMenuButton::MenuKeys() const {
    return CanFocused() && menu_.Popup() != nullptr;
}

void TbsSkinMenuButton::KeyDown(WORD& key, cl::TShiftState shift) {
    if (!MenuKeys()) {
        TbsSkinButton::KeyDown(key, shift);
        return;
    }
    if (key == VK_SPACE && !menu_.TrackButtonMode() && CanMenuTrack(0, 0)) {
        DropDown();
        key = 0;
        return;
    }
    cl::TCustomControl::KeyDown(key, shift);
}

void TbsSkinMenuButton::KeyUp(WORD& key, cl::TShiftState shift) {
    if (!MenuKeys()) {
        TbsSkinButton::KeyUp(key, shift);
        return;
    }
    if ((key == VK_SPACE || key == VK_RETURN) && !menuTracked_) {
        if (key == VK_SPACE) SetDown(false);
        if (!cl::CallOut(cl::Survival{this}, OnClick, this)) return;
    }
    if (key == VK_SPACE) key = 0;
    cl::TCustomControl::KeyUp(key, shift);
}

void TbsSkinMenuButton::HandleMenuDialogChar(cl::TMessage& m) {
    m.Result = 0;
    if (menu_.TrackButtonMode() || !CanMenuTrack(0, 0)) return;
    if (!cl::IsAccel(static_cast<WORD>(m.WParam), Caption()) || !CanFocus() || !CanFocused()) return;
    SetFocus();
    DropDown();
    m.Result = 1;
}

void TbsSkinMenuButton::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_CLOSESKINMENU) {
        MenuClosed();
        return;
    }
    if (m.Msg == cl::CM_DIALOGCHAR) {
        HandleMenuDialogChar(m);
        if (m.Result != 0) return;
    }
    TbsSkinButton::WndProc(m);
}

// --- painting

void TbsSkinMenuButton::DrawMarker(skincore::TbsBitmap& target, const cl::TRect& area, bool down, bool mouseIn) {
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinButtonControl>();
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    const bool pressed = (down && mouseIn) || menuTracked_;
    if (e != nullptr && picture != nullptr && DrawMenuMarker(target, area, *e, *picture, mouseIn, pressed)) return;
    skincore::DrawDropDownArrow(target.Canvas(), area, Core().FontColor(pressed, true));
}

void TbsSkinMenuButton::DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) {
    if (skinmodel::DrawsOwnMenuFace(SkinDataName())) {
        menu_.DrawOwnFace(target, menuTracked_, down, mouseIn,
                          [&](const cl::TRect& area) { DrawMarker(target, area, down, mouseIn); });
        return;
    }
    if (!menu_.DrawTrackedFace(target, menuTracked_)) TbsSkinButton::DrawButtonImage(target, rect, down, mouseIn);
}

void TbsSkinMenuButton::DrawDefaultImage(skincore::TbsBitmap& target) {
    const skinmodel::MenuButtonLook look = skinmodel::PickMenuButtonLook(menuTracked_, Down(), MouseIn());
    cl::TCanvas& canvas = target.Canvas();
    const cl::TSize size{target.Width(), target.Height()};
    DrawDefaultMenuFace(canvas, size, look, menu_.TrackButtonMode(), false);
    const bool shifted = (Down() && MouseIn()) || menuTracked_;
    const int shift = shifted ? 2 : 0;
    skincore::DrawDropDownArrow(
        canvas, cl::Rect(size.cx - skinmodel::kMenuTrackWidth + shift, shift, size.cx + shift, size.cy + shift),
        cl::clBtnText);
    Core().DrawContent(canvas, cl::Rect(0, 0, size.cx - skinmodel::kMenuTrackWidth, size.cy),
                       Enabled() ? DefaultFont().Color() : cl::clBtnShadow, false, false);
}

} // namespace skincontrols
