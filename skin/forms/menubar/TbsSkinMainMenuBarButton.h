// A system button of the maximized MDI child on the main-menu bar: close,
// restore, minimize, or the system menu (which opens on the press).
#pragma once

#include "skin/forms/menubar/TbsMenuBarObject.h"

namespace skinforms {

enum class TbsStdCommand { cmClose, cmMaximize, cmMinimize, cmSysMenu };

class TbsSkinMainMenuBarButton : public TbsMenuBarObject {
public:
    TbsSkinMainMenuBarButton(TbsSkinMainMenuBar& parent, TbsStdCommand command);

    void Draw(cl::TCanvas& canvas) override;
    void MouseDown(int x, int y, cl::TMouseButton button) override;
    void MouseUp(int x, int y, cl::TMouseButton button) override;
    void DblClick() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void DoCommand();

    TbsStdCommand Command;
};

} // namespace skinforms
