#include "skin/forms/menubar/TbsSkinMainMenuBarButton.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/texteffects/win/TextEffects.h"
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"

namespace skinforms {

TbsSkinMainMenuBarButton::TbsSkinMainMenuBarButton(TbsSkinMainMenuBar& parent, TbsStdCommand command)
    : TbsMenuBarObject(parent), Command(command) {}

void TbsSkinMainMenuBarButton::Draw(cl::TCanvas& canvas) {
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
    const int x = r.Left + r.Width() / 2 - 5 + shift;
    const int y = r.Top + r.Height() / 2 - 4 + shift;
    const cl::TColor color = Enabled ? cl::clBtnText : cl::clBtnShadow;
    switch (Command) {
    case TbsStdCommand::cmClose:
        skincore::DrawCloseGlyph(canvas, x, y, color);
        break;
    case TbsStdCommand::cmMaximize:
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
    if (!Enabled || button != cl::mbLeft || FDown) return;
    FDown = true;
    Parent.DrawObject(*this);
    if (Command == TbsStdCommand::cmSysMenu) DoCommand();
}

void TbsSkinMainMenuBarButton::MouseUp(int, int, cl::TMouseButton button) {
    if (!Enabled || button != cl::mbLeft || Command == TbsStdCommand::cmSysMenu) return;
    FDown = false;
    Parent.DrawObject(*this);
    if (Active) DoCommand();
}

void TbsSkinMainMenuBarButton::DblClick() {
    if (Command != TbsStdCommand::cmSysMenu) return;
    if (cl::TCustomForm* child = Parent.MaximizedChild()) {
        Parent.CloseSkinMenu();
        child->Close();
    }
}

void TbsSkinMainMenuBarButton::MouseEnter() {
    if (FDown) {
        FMouseIn = true;
        Active = true;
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

void TbsSkinMainMenuBarButton::DoCommand() {
    cl::TCustomForm* child = Parent.MaximizedChild();
    if (!child) return;
    switch (Command) {
    case TbsStdCommand::cmClose:
        child->Close();
        break;
    case TbsStdCommand::cmMaximize:
        child->SetWindowState(cl::wsNormal);
        break;
    case TbsStdCommand::cmMinimize:
        child->SetWindowState(cl::wsMinimized);
        break;
    case TbsStdCommand::cmSysMenu:
        Parent.PopupChildSysMenu(*this);
        break;
    }
}

} // namespace skinforms
