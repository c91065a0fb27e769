#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/base/SkinControlMessages.h"
#include "skin/controls/base/SkinMenuPopup.h"
#include "skin/controls/buttons/MenuButtonDrawing.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinMenuButtonControl.h"

namespace skincontrols {

TbsSkinMenuSpeedButton::TbsSkinMenuSpeedButton(cl::TComponent* owner) : TbsSkinSpeedButton(owner) {
    SetSkinDataName(u"toolmenubutton");
}

void TbsSkinMenuSpeedButton::SetTrackButtonMode(bool value) {
    trackButtonMode_ = value;
    if (FIndex() == -1) Invalidate();
}

void TbsSkinMenuSpeedButton::GetSkinData() {
    TbsSkinSpeedButton::GetSkinData();
    if (const auto* e = Binding().ElementAs<skincore::TbsDataSkinMenuButtonControl>())
        trackButtonRect_ = e->TrackButtonRect;
}

cl::TRect TbsSkinMenuSpeedButton::TrackRect() const {
    const cl::TSize size{Width(), Height()};
    cl::TRect moved = trackButtonRect_;
    const skinmodel::ElementSizing& sizing = TbsSkinSpeedButton::Binding().Sizing();
    const cl::TRect skinRect = sizing.Cut().SkinRect;
    if (sizing.Mode() == skinmodel::ResizeMode::Horizontal)
        moved = cl::OffsetRect(moved, size.cx - skinRect.Width(), 0);
    if (sizing.Mode() == skinmodel::ResizeMode::Vertical) moved = cl::OffsetRect(moved, 0, size.cy - skinRect.Height());
    return skinmodel::MenuTrackRect(size, FIndex() != -1, SkinDataName(), moved);
}

bool TbsSkinMenuSpeedButton::CanMenuTrack(int x, int y) const {
    return skinmodel::CanMenuTrack(popup_ != nullptr, trackButtonMode_, TrackRect(), {x, y});
}

void TbsSkinMenuSpeedButton::TrackMenu() {
    if (popup_ == nullptr) return;
    if (OnShowTrackMenu) OnShowTrackMenu(this);
    const cl::TPoint origin = ClientOrigin();
    popup_->PopupFromRect2(*this, cl::Bounds(origin.X, origin.Y, Width(), Height()), false);
}

// The hot look is not taken from where the pointer is: it comes back when
// the pointer next enters.
void TbsSkinMenuSpeedButton::MenuClosed() {
    SetMenuTracked(false);
    SetDown(false);
    Behaviour().MouseLeave();
    if (Flat()) SetTransparent(true);
    if (OnHideTrackMenu) OnHideTrackMenu(this);
    Invalidate();
}

// --- input

void TbsSkinMenuSpeedButton::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    if (button == cl::mbLeft && CanMenuTrack(x, y)) {
        SetMenuTracked(true);
        Behaviour().MouseEnter();
        if (!Down()) SetDown(true);
        TrackMenu();
        return;
    }
    TbsSkinSpeedButton::MouseDown(button, shift, x, y);
}

void TbsSkinMenuSpeedButton::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    if (!MenuTracked()) TbsSkinSpeedButton::MouseUp(button, shift, x, y);
}

void TbsSkinMenuSpeedButton::MouseEnter() {
    if (MenuTracked())
        Behaviour().MouseEnter();
    else
        TbsSkinSpeedButton::MouseEnter();
}

void TbsSkinMenuSpeedButton::MouseLeave() {
    if (MenuTracked())
        Behaviour().MouseLeave();
    else
        TbsSkinSpeedButton::MouseLeave();
}

void TbsSkinMenuSpeedButton::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_CLOSESKINMENU) {
        MenuClosed();
        return;
    }
    TbsSkinSpeedButton::WndProc(m);
}

// --- painting

void TbsSkinMenuSpeedButton::DrawMarker(skincore::TbsBitmap& target, const cl::TRect& area, bool down, bool mouseIn,
                                        bool flat) {
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinButtonControl>();
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    const bool pressed = (down && mouseIn) || MenuTracked();
    if (e != nullptr && picture != nullptr && DrawMenuMarker(target, area, *e, *picture, mouseIn, pressed, flat))
        return;
    skincore::DrawDropDownArrow(target.Canvas(), area, FontColorFor(pressed, true));
}

void TbsSkinMenuSpeedButton::DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down,
                                             bool mouseIn) {
    const cl::ustring& name = SkinDataName();
    if (skinmodel::DrawsOwnMenuFace(name)) {
        const skinmodel::MenuButtonLook look = skinmodel::PickMenuButtonLook(MenuTracked(), down, mouseIn);
        const bool stretched = name == u"toolbutton" || name == u"bigtoolbutton";
        ComposeMenuFace(target, Binding(), Rects(), look, trackButtonMode_, {Width(), Height()}, stretched);
        Binding().Sizing().CalcSize({Width(), Height()});
        cl::TRect client = Binding().Sizing().Sized().ClRect;
        DrawMarker(target, cl::Rect(client.Right - skinmodel::kMenuTrackWidth, client.Top, client.Right, client.Bottom),
                   down, mouseIn, false);
        client.Right -= skinmodel::kMenuTrackWidth;
        DrawContent(target.Canvas(), client,
                    FontColorFor(look.Font == skinmodel::PartLook::Down, look.Font != skinmodel::PartLook::Normal));
        return;
    }
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (MenuTracked() && trackButtonMode_ && !trackButtonRect_.IsEmpty() && !Rects().DownSkinRect.IsEmpty() &&
        picture != nullptr) {
        TbsSkinSpeedButton::DrawButtonImage(target, MenuPartRect(Rects(), skinmodel::PartLook::Hot), false, true);
        DrawPressedTrackPart(target, *picture, Rects(), trackButtonRect_, TrackRect());
        return;
    }
    TbsSkinSpeedButton::DrawButtonImage(target, rect, down, mouseIn);
}

// Idle and transparent: the content and a flat marker over the parent.
void TbsSkinMenuSpeedButton::PaintContentOnly() {
    cl::TRect client = FIndex() != -1 ? RealClientRect() : cl::Rect(0, 0, Width(), Height());
    const cl::TRect marker =
        cl::Rect(client.Right - skinmodel::kMenuTrackWidth, client.Top, client.Right, client.Bottom);
    client.Right -= skinmodel::kMenuTrackWidth;
    DrawContent(Canvas(), client, FontColorFor(false, false));
    skincore::DrawDropDownArrow(Canvas(), marker, FontColorFor(false, false));
}

void TbsSkinMenuSpeedButton::DrawDefaultImage(skincore::TbsBitmap& target) {
    const skinmodel::MenuButtonLook look = skinmodel::PickMenuButtonLook(MenuTracked(), Down(), MouseIn());
    cl::TCanvas& canvas = target.Canvas();
    const cl::TSize size{target.Width(), target.Height()};
    DrawDefaultMenuFace(canvas, size, look, trackButtonMode_, Flat());
    const int shift = (Down() && MouseIn()) || MenuTracked() ? 2 : 0;
    skincore::DrawDropDownArrow(
        canvas, cl::Rect(size.cx - skinmodel::kMenuTrackWidth + shift, shift, size.cx + shift, size.cy + shift),
        cl::clBtnText);
    DrawContent(canvas, cl::Rect(0, 0, size.cx - skinmodel::kMenuTrackWidth, size.cy), FontColorFor(Down(), MouseIn()));
}

} // namespace skincontrols
