// A system button of the maximized MDI child on the main-menu bar: close,
// restore, minimize, or the system menu (which opens on the press). With the
// skin's button object it draws its normal, hot and pressed pictures from the
// skin, else the default look with a drawn glyph.
#pragma once

#include "skin/forms/menubar/TbsMenuBarObject.h"

namespace skincore {
class TbsDataSkinStdButton;
class TbsSkinData;
} // namespace skincore

namespace skinforms {

enum class TbsStdCommand { cmClose, cmMaximize, cmMinimize, cmSysMenu };

class TbsSkinMainMenuBarButton : public TbsMenuBarObject {
public:
    TbsSkinMainMenuBarButton(TbsSkinMainMenuBar& parent, TbsStdCommand command);
    // The skin's object, its picture in skin; both outlive the button (the
    // bar rebuilds its objects on every skin change).
    TbsSkinMainMenuBarButton(TbsSkinMainMenuBar& parent, TbsStdCommand command,
                             const skincore::TbsDataSkinStdButton& element, const skincore::TbsSkinData& skin);

    void Draw(cl::TCanvas& canvas) override;
    void MouseDown(int x, int y, cl::TMouseButton button) override;
    void MouseUp(int x, int y, cl::TMouseButton button) override;
    void DblClick() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void DoCommand();

    TbsStdCommand Command;
    // The picture the skin gives for the button's state; empty for the
    // default look.
    cl::TRect StateRect() const;
    bool SkinSupport() const noexcept { return element_ != nullptr; }
    const skincore::TbsDataSkinStdButton* Element() const noexcept { return element_; }

private:
    void DrawDefault(cl::TCanvas& canvas);
    const skincore::TbsDataSkinStdButton* element_ = nullptr; // not owned
    const skincore::TbsSkinData* skin_ = nullptr; // not owned
};

} // namespace skinforms
