#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/image/Color.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/base/control/SkinMenuPopup.h"
#include "skin/controls/buttons/MenuButtonDrawing.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinMenuButtonControl.h"

namespace skincontrols {

TbsSkinMenuSpeedButton::TbsSkinMenuSpeedButton(cl::TComponent* owner) : TbsSkinSpeedButton(owner) {
    SetSkinDataName(u"toolmenubutton");
}

void TbsSkinMenuSpeedButton::SetNewStyle(bool value) {
    newStyle_ = value;
    if (value) SetSkinDataName(u"resizetoolbutton");
}

void TbsSkinMenuSpeedButton::SetTrackPosition(TrackPosition value) {
    trackPosition_ = value;
    Invalidate();
}

bool TbsSkinMenuSpeedButton::ElementTrack() const {
    return FIndex() != -1 && !skinmodel::DrawsOwnMenuFace(SkinDataName());
}

cl::TRect TbsSkinMenuSpeedButton::TrackStrip() const {
    const int w = Width();
    const int h = Height();
    if (newStyle_ && trackPosition_ == TrackPosition::Bottom) return cl::Rect(0, h - skinmodel::kMenuTrackWidth, w, h);
    return cl::Rect(w - skinmodel::kMenuTrackWidth, 0, w, h);
}

void TbsSkinMenuSpeedButton::GetSkinData() {
    TbsSkinSpeedButton::GetSkinData();
    menu_.ReadSkin();
}

bool TbsSkinMenuSpeedButton::CanMenuTrack(int x, int y) const {
    return menu_.CanMenuTrack({x, y}, ElementTrack() ? TrackRect() : TrackStrip());
}

// A button hidden, disabled or released by OnShowTrackMenu has no menu, nor
// has one whose menus refused to open: it comes up again, telling nobody,
// and its next press is a fresh one.
void TbsSkinMenuSpeedButton::TrackMenu() {
    const cl::Survival alive{this};
    if (menu_.TrackMenu(OnShowTrackMenu) || !alive) return;
    SetMenuTracked(false);
    SetDown(false);
}

void TbsSkinMenuSpeedButton::ImagesMenuClosed() {
    MenuClosed();
}

// The hot look is not taken from where the pointer is: it comes back when
// the pointer next enters.
void TbsSkinMenuSpeedButton::MenuClosed() {
    SetMenuTracked(false);
    SetDown(false);
    Behaviour().MouseLeave();
    if (Flat()) SetTransparent(true);
    if (cl::CallOut(cl::Survival{this}, OnHideTrackMenu, this)) Invalidate();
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
    const bool pressed = (down && mouseIn) || MenuTracked();
    if (DrawStandardArrow) {
        skincore::DrawArrow(target.Canvas(), area, Core().FontColor(pressed, mouseIn), ArrowType);
        return;
    }
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinButtonControl>();
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (e != nullptr && picture != nullptr && DrawMenuMarker(target, area, *e, *picture, mouseIn, pressed, flat))
        return;
    skincore::DrawDropDownArrow(target.Canvas(), area, Core().FontColor(pressed, true));
}

void TbsSkinMenuSpeedButton::DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down,
                                             bool mouseIn) {
    const cl::ustring& name = SkinDataName();
    if (newStyle_ && name == u"resizetoolbutton") {
        DrawNewStyleButtonImage(target, down, mouseIn);
        return;
    }
    if (skinmodel::DrawsOwnMenuFace(name)) {
        menu_.DrawOwnFace(target, MenuTracked(), down, mouseIn,
                          [&](const cl::TRect& area) { DrawMarker(target, area, down, mouseIn, false); });
        return;
    }
    if (!menu_.DrawTrackedFace(target, MenuTracked())) TbsSkinSpeedButton::DrawButtonImage(target, rect, down, mouseIn);
}

// The face from "resizetoolbutton" (else "resizebutton"); while the pointer is
// over a track-mode button the strip is a part of its own, from the strip's
// element ("vtracktoolbutton" at the right, "htracktoolbutton" at the bottom)
// over the whole face, or from the face's element beside a shortened face.
void TbsSkinMenuSpeedButton::DrawNewStyleButtonImage(skincore::TbsBitmap& target, bool down, bool mouseIn) {
    const cl::TRect whole = cl::Rect(0, 0, Width(), Height());
    target.SetSize(Width(), Height());
    cl::ustring faceName = u"resizetoolbutton";
    if (skincore::FindSkinControl(SkinData(), faceName).Empty()) faceName = u"resizebutton";
    if (skincore::FindSkinControl(SkinData(), faceName).Empty()) return;
    const cl::TRect strip = TrackStrip();
    const bool split = mouseIn && menu_.TrackButtonMode();
    const bool bottom = trackPosition_ == TrackPosition::Bottom;
    const cl::ustring trackName = bottom ? u"htracktoolbutton" : u"vtracktoolbutton";
    const bool trackElement = split && !skincore::FindSkinControl(SkinData(), trackName).Empty();
    cl::TRect face = whole;
    if (split && !trackElement) {
        if (bottom)
            face.Bottom = strip.Top;
        else
            face.Right = strip.Left;
    }
    const bool facePressed = down && mouseIn && !(MenuTracked() && menu_.TrackButtonMode());
    using skinmodel::PartLook;
    DrawMenuButtonPart(target, SkinData(), faceName, face,
                       facePressed ? PartLook::Down : (mouseIn ? PartLook::Hot : PartLook::Normal));
    if (split) {
        const PartLook track = MenuTracked() ? PartLook::Down : PartLook::Hot;
        DrawMenuButtonPart(target, SkinData(), trackElement ? trackName : faceName, strip, track);
    }
    cl::TRect caption = whole;
    if (bottom)
        caption.Bottom = strip.Top;
    else
        caption.Right = strip.Left;
    Core().DrawContent(target.Canvas(), caption, Core().FontColor(facePressed, mouseIn), facePressed, mouseIn);
    DrawMarker(target, strip, down, mouseIn, false);
}

// Idle and transparent: the content and a flat marker over the parent, in
// the skin's colours; the caption takes the element's client rectangle when
// the element has a track part of its own, else the button less its strip.
void TbsSkinMenuSpeedButton::PaintContentOnly() {
    const cl::TRect strip = TrackStrip();
    cl::TRect caption = cl::Rect(0, 0, Width(), Height());
    cl::TRect marker = strip;
    if (ElementTrack()) {
        caption = RealClientRect();
        marker = cl::Rect(caption.Right, 0, Width(), Height());
    } else if (newStyle_ && trackPosition_ == TrackPosition::Bottom) {
        caption.Bottom = strip.Top;
    } else {
        caption.Right = strip.Left;
    }
    Core().DrawContent(Canvas(), caption, Enabled() ? IdleFontColor() : cl::clBtnShadow, false, false);
    DrawIdleMarker(marker);
}

void TbsSkinMenuSpeedButton::DrawIdleMarker(cl::TRect area) {
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinButtonControl>();
    const skincore::TbsSkinData* skin = SkinData();
    if (FIndex() == -1 || e == nullptr || skin == nullptr) {
        skincore::DrawDropDownArrow(Canvas(), area, cl::clBtnText);
        return;
    }
    if (Binding().Sizing().Mode() != skinmodel::ResizeMode::BothWays) area = cl::OffsetRect(area, -2, 0);
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (picture == nullptr || (e->MenuMarkerFlatRect.IsEmpty() && e->MenuMarkerRect.IsEmpty()) || area.IsEmpty()) {
        skincore::DrawDropDownArrow(Canvas(), area, skin->SkinColors().FcBtnText);
        return;
    }
    // The marker goes through a picture of its own whose untouched pixels
    // are the key left out over the parent.
    const skincore::TbsColor key = cl::ColorToPixel(e->MenuMarkerTransparentColor);
    skincore::TbsBitmap mark;
    mark.SetSize(area.Width(), area.Height());
    mark.Clear(key);
    DrawMenuMarker(mark, cl::Rect(0, 0, area.Width(), area.Height()), *e, *picture, false, false, true);
    mark.CheckingTransparent(key);
    mark.Draw(Canvas(), area.Left, area.Top);
}

// The new style without an element: the strip at the right or the bottom, a
// part of its own only while the pointer is over a track-mode button; the
// arrow moves only while the button is held with the pointer over it (in
// track mode: while its menu shows).
void TbsSkinMenuSpeedButton::DrawNewStyleDefaultImage(skincore::TbsBitmap& target) {
    const skinmodel::MenuButtonLook look = skinmodel::PickMenuButtonLook(MenuTracked(), Down(), MouseIn());
    cl::TCanvas& canvas = target.Canvas();
    const cl::TSize size{target.Width(), target.Height()};
    const cl::TRect strip = TrackStrip();
    DrawDefaultMenuFaceAt(canvas, size, look, strip, MouseIn() && menu_.TrackButtonMode(), Flat());
    const bool shifted = Down() && MouseIn() && (!menu_.TrackButtonMode() || MenuTracked());
    const int shift = shifted ? 2 : 0;
    skincore::DrawDropDownArrow(canvas, cl::OffsetRect(strip, shift, shift), cl::clBtnText);
    cl::TRect caption = cl::Rect(0, 0, size.cx, size.cy);
    if (strip.Top > 0)
        caption.Bottom = strip.Top;
    else
        caption.Right = strip.Left;
    Core().DrawContent(canvas, caption, Core().FontColor(Down(), MouseIn()), Down(), MouseIn());
}

void TbsSkinMenuSpeedButton::DrawDefaultImage(skincore::TbsBitmap& target) {
    if (newStyle_) {
        DrawNewStyleDefaultImage(target);
        return;
    }
    const skinmodel::MenuButtonLook look = skinmodel::PickMenuButtonLook(MenuTracked(), Down(), MouseIn());
    cl::TCanvas& canvas = target.Canvas();
    const cl::TSize size{target.Width(), target.Height()};
    DrawDefaultMenuFace(canvas, size, look, menu_.TrackButtonMode(), Flat());
    const int shift = (Down() && MouseIn()) || MenuTracked() ? 2 : 0;
    skincore::DrawDropDownArrow(
        canvas, cl::Rect(size.cx - skinmodel::kMenuTrackWidth + shift, shift, size.cx + shift, size.cy + shift),
        cl::clBtnText);
    Core().DrawContent(canvas, cl::Rect(0, 0, size.cx - skinmodel::kMenuTrackWidth, size.cy),
                       Core().FontColor(Down(), MouseIn()), Down(), MouseIn());
}

} // namespace skincontrols
