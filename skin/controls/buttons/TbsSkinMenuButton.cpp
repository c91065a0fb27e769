#include "skin/controls/buttons/TbsSkinMenuButton.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/base/SkinControlMessages.h"
#include "skin/controls/base/SkinMenuPopup.h"
#include "skin/controls/buttons/MenuButtonDrawing.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinMenuButtonControl.h"

#include <windows.h>

namespace skincontrols {

TbsSkinMenuButton::TbsSkinMenuButton(cl::TComponent* owner) : TbsSkinButton(owner) {
    SetSkinDataName(u"toolmenubutton");
}

void TbsSkinMenuButton::SetTrackButtonMode(bool value) {
    trackButtonMode_ = value;
    if (FIndex() == -1) Invalidate();
}

void TbsSkinMenuButton::GetSkinData() {
    TbsSkinButton::GetSkinData();
    if (const auto* e = Binding().ElementAs<skincore::TbsDataSkinMenuButtonControl>())
        trackButtonRect_ = e->TrackButtonRect;
}

cl::TRect TbsSkinMenuButton::TrackRect() const {
    const cl::TSize size{Width(), Height()};
    cl::TRect moved = trackButtonRect_;
    const skinmodel::ElementSizing& sizing = TbsSkinButton::Binding().Sizing();
    const cl::TRect skinRect = sizing.Cut().SkinRect;
    if (sizing.Mode() == skinmodel::ResizeMode::Horizontal)
        moved = cl::OffsetRect(moved, size.cx - skinRect.Width(), 0);
    if (sizing.Mode() == skinmodel::ResizeMode::Vertical) moved = cl::OffsetRect(moved, 0, size.cy - skinRect.Height());
    return skinmodel::MenuTrackRect(size, FIndex() != -1, SkinDataName(), moved);
}

bool TbsSkinMenuButton::CanMenuTrack(int x, int y) const {
    return skinmodel::CanMenuTrack(popup_ != nullptr || SkinImagesMenu() != nullptr, trackButtonMode_, TrackRect(),
                                   {x, y});
}

// The popup menu, then the images menu, each with its own OnShowTrackMenu.
void TbsSkinMenuButton::TrackMenu() {
    DropButtonMenus(*this, popup_, SkinImagesMenu(), [this] {
        if (OnShowTrackMenu) OnShowTrackMenu(this);
    });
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
    if (!HandleAllocated() || WindowFromPoint(cursor) != Handle()) Behaviour().MouseLeave();
    if (OnHideTrackMenu) OnHideTrackMenu(this);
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
    return CanFocused() && popup_ != nullptr;
}

void TbsSkinMenuButton::KeyDown(WORD& key, cl::TShiftState shift) {
    if (!MenuKeys()) {
        TbsSkinButton::KeyDown(key, shift);
        return;
    }
    if (key == VK_SPACE && !trackButtonMode_ && CanMenuTrack(0, 0)) {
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
        if (OnClick) OnClick(this);
    }
    if (key == VK_SPACE) key = 0;
    cl::TCustomControl::KeyUp(key, shift);
}

void TbsSkinMenuButton::HandleMenuDialogChar(cl::TMessage& m) {
    m.Result = 0;
    if (trackButtonMode_ || !CanMenuTrack(0, 0)) return;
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

void TbsSkinMenuButton::DrawMarker(skincore::TbsBitmap& target, const cl::TRect& client, bool down, bool mouseIn) {
    const cl::TRect area = cl::Rect(client.Right - skinmodel::kMenuTrackWidth, client.Top, client.Right, client.Bottom);
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinButtonControl>();
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    const bool pressed = (down && mouseIn) || menuTracked_;
    if (e != nullptr && picture != nullptr && DrawMenuMarker(target, area, *e, *picture, mouseIn, pressed)) return;
    skincore::DrawDropDownArrow(target.Canvas(), area, Core().FontColor(pressed, true));
}

void TbsSkinMenuButton::DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) {
    const cl::ustring& name = SkinDataName();
    if (skinmodel::DrawsOwnMenuFace(name)) {
        const skinmodel::MenuButtonLook look = skinmodel::PickMenuButtonLook(menuTracked_, down, mouseIn);
        const bool stretched = name == u"toolbutton" || name == u"bigtoolbutton";
        ComposeMenuFace(target, Binding(), Core().Rects(), look, trackButtonMode_, {Width(), Height()}, stretched);
        Binding().Sizing().CalcSize({Width(), Height()});
        cl::TRect client = Binding().Sizing().Sized().ClRect;
        DrawMarker(target, client, down, mouseIn);
        client.Right -= skinmodel::kMenuTrackWidth;
        Core().DrawFaceContent(target, client, look.Font == skinmodel::PartLook::Down,
                        look.Font != skinmodel::PartLook::Normal);
        return;
    }
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (menuTracked_ && trackButtonMode_ && !trackButtonRect_.IsEmpty() && !Core().Rects().DownSkinRect.IsEmpty() &&
        picture != nullptr) {
        TbsSkinButton::DrawButtonImage(target, MenuPartRect(Core().Rects(), skinmodel::PartLook::Hot), false, true);
        DrawPressedTrackPart(target, *picture, Core().Rects(), trackButtonRect_, TrackRect());
        return;
    }
    TbsSkinButton::DrawButtonImage(target, rect, down, mouseIn);
}

void TbsSkinMenuButton::DrawDefaultImage(skincore::TbsBitmap& target) {
    const skinmodel::MenuButtonLook look = skinmodel::PickMenuButtonLook(menuTracked_, Down(), MouseIn());
    cl::TCanvas& canvas = target.Canvas();
    const cl::TSize size{target.Width(), target.Height()};
    DrawDefaultMenuFace(canvas, size, look, trackButtonMode_, false);
    const bool shifted = (Down() && MouseIn()) || menuTracked_;
    const int shift = shifted ? 2 : 0;
    skincore::DrawDropDownArrow(
        canvas, cl::Rect(size.cx - skinmodel::kMenuTrackWidth + shift, shift, size.cx + shift, size.cy + shift),
        cl::clBtnText);
    Core().DrawContent(canvas, cl::Rect(0, 0, size.cx - skinmodel::kMenuTrackWidth, size.cy),
                Enabled() ? DefaultFont().Color() : cl::clBtnShadow, false, false);
}

} // namespace skincontrols
