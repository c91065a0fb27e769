/*
 * Drives one system button of the maximized MDI child: mouse handlers change the state flags, the
 * drawing reads them, and DoCommand acts on the child. StateRect turns FDown, FMouseIn and Active
 * into a skin picture, and Draw falls back to DrawDefault when there is none to show. A press sets
 * FDown; while it is set, entering and leaving only switch FMouseIn and Active, so the release can
 * tell whether the mouse is still over the button. The system-menu command breaks this pattern by
 * acting on the press.
 */
#include "skin/forms/menubar/TbsSkinMainMenuBarButton.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/SkinPixels.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/core/texteffects/win/TextEffects.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"

namespace skinforms {

TbsSkinMainMenuBarButton::TbsSkinMainMenuBarButton(TbsSkinMainMenuBar& parent, TbsStdCommand command)
    : TbsMenuBarObject(parent), Command(command) {}

TbsSkinMainMenuBarButton::TbsSkinMainMenuBarButton(TbsSkinMainMenuBar& parent, TbsStdCommand command,
                                                   const skincore::TbsDataSkinStdButton& element,
                                                   const skincore::TbsSkinData& skin)
    : TbsMenuBarObject(parent), Command(command), element_(&element), skin_(&skin) {
    IDName = element.IDName;
}

// Pressed wins over active, and active over normal. An empty rectangle falls through to the next
// choice, so a pressed button without a DownRect shows its active picture while Active is set. A
// button held down with the mouse dragged off it has FMouseIn and Active false and shows the
// normal picture.
cl::TRect TbsSkinMainMenuBarButton::StateRect() const {
    if (!element_) return {};
    if (FDown && FMouseIn && !element_->DownRect.IsEmpty()) return element_->DownRect;
    if (Active && !element_->ActiveSkinRect.IsEmpty()) return element_->ActiveSkinRect;
    return element_->SkinRect;
}

void TbsSkinMainMenuBarButton::Draw(cl::TCanvas& canvas) {
    const skincore::TbsSkinPicture* picture =
        element_ ? skincore::SkinActivePicture(skin_, element_->ActivePictureIndex) : nullptr;
    const cl::TRect state = StateRect();
    if (!picture || state.IsEmpty()) {
        DrawDefault(canvas);
        return;
    }
    skincore::TbsBitmap image;
    // Both end widths are 0, so no part of the source keeps its size and the whole state picture
    // is fitted to ObjectRect.
    skincore::CreateHSkinImage(0, 0, image, skincore::ViewOf(picture->Pixels()), state, ObjectRect.Width(),
                               ObjectRect.Height(), true);
    ::BitBlt(canvas.Handle(), ObjectRect.Left, ObjectRect.Top, ObjectRect.Width(), ObjectRect.Height(),
             static_cast<HDC>(image.DC()), 0, 0, SRCCOPY);
}

void TbsSkinMainMenuBarButton::DrawDefault(cl::TCanvas& canvas) {
    const cl::TRect& r = ObjectRect;
    const bool lit = Active || (FDown && FMouseIn);
    canvas.Brush().SetColor(FDown && FMouseIn ? static_cast<cl::TColor>(RGB(133, 147, 181))
                            : lit             ? static_cast<cl::TColor>(RGB(182, 189, 210))
                                              : cl::clBtnFace);
    canvas.FillRect(r);
    if (lit) {
        canvas.Brush().SetColor(cl::clNavy);
        canvas.FrameRect(r);
    }
    const int shift = FDown && FMouseIn ? 1 : 0;
    // The glyph's corner lies 5 left of and 4 above the middle, and one pixel further right and
    // down when pressed: with Left 100 and Width 20, x is 105, or 106 pressed.
    const int x = r.Left + r.Width() / 2 - 5 + shift;
    const int y = r.Top + r.Height() / 2 - 4 + shift;
    const cl::TColor color = Enabled ? cl::clBtnText : cl::clBtnShadow;
    switch (Command) {
    case TbsStdCommand::cmClose:
        skincore::DrawCloseGlyph(canvas, x, y, color);
        break;
    case TbsStdCommand::cmMaximize:
        // The child is maximized while this button serves it, so cmMaximize shows the restore
        // glyph, matching the wsNormal that DoCommand sets.
        skincore::DrawRestoreGlyph(canvas, x, y, color);
        break;
    case TbsStdCommand::cmMinimize:
        skincore::DrawMinimizeGlyph(canvas, x, y, color);
        break;
    case TbsStdCommand::cmSysMenu:
        skincore::DrawSysMenuGlyph(canvas, x, y, color);
        break;
    }
}

void TbsSkinMainMenuBarButton::MouseDown(int, int, cl::TMouseButton button) {
    // A second press while FDown is set is ignored, so the system menu is not asked for twice.
    if (!Enabled || button != cl::mbLeft || FDown) return;
    FDown = true;
    Parent.DrawObject(*this);
    if (Command == TbsStdCommand::cmSysMenu) DoCommand();
}

void TbsSkinMainMenuBarButton::MouseUp(int, int, cl::TMouseButton button) {
    if (!Enabled || button != cl::mbLeft || Command == TbsStdCommand::cmSysMenu) return;
    FDown = false;
    Parent.DrawObject(*this);
    // Active was cleared if the mouse left during the press, so releasing outside cancels the
    // command. The command comes after the redraw because it may close or restore the child.
    if (Active) DoCommand();
}

void TbsSkinMainMenuBarButton::DblClick() {
    if (Command != TbsStdCommand::cmSysMenu) return;
    if (cl::TCustomForm* child = Parent.MaximizedChild()) {
        // The first press of the double click has opened the system menu, so it is closed before
        // its child goes.
        Parent.CloseSkinMenu();
        child->Close();
    }
}

void TbsSkinMainMenuBarButton::MouseEnter() {
    if (FDown) {
        FMouseIn = true;
        Active = true;
        // The system-menu button keeps its drawn look while down; the others follow the mouse in
        // and out.
        if (Command != TbsStdCommand::cmSysMenu) Parent.DrawObject(*this);
        return;
    }
    TbsMenuBarObject::MouseEnter();
}

void TbsSkinMainMenuBarButton::MouseLeave() {
    if (FDown) {
        FMouseIn = false;
        Active = false;
        if (Command != TbsStdCommand::cmSysMenu) Parent.DrawObject(*this);
        return;
    }
    TbsMenuBarObject::MouseLeave();
}

// A skinned child changes its state through its component, which tells
// the frame; a plain child through the platform.
void TbsSkinMainMenuBarButton::DoCommand() {
    cl::TCustomForm* child = Parent.MaximizedChild();
    if (!child) return;
    TbsBusinessSkinForm* component = GetSkinFormComponent(child);
    auto setState = [&](cl::TWindowState state) {
        // The component is used only while it reports itself maximized; otherwise the state goes
        // straight to the form, even when a component exists.
        if (component && component->WindowState() == cl::wsMaximized)
            component->SetWindowState(state);
        else
            child->SetWindowState(state);
    };
    switch (Command) {
    case TbsStdCommand::cmClose:
        child->Close();
        break;
    case TbsStdCommand::cmMaximize:
        setState(cl::wsNormal);
        break;
    case TbsStdCommand::cmMinimize:
        setState(cl::wsMinimized);
        break;
    case TbsStdCommand::cmSysMenu:
        Parent.PopupChildSysMenu(*this);
        break;
    }
}

} // namespace skinforms
