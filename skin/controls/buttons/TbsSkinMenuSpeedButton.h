// The skinned tool button that opens a menu, the windowless twin of the menu
// button: the whole button or, with TrackButtonMode, its track part opens the
// menu through the popup interface; the menu engine's close message reaches
// it through the control. It leaves the menu up and not hot, wherever the
// pointer is, until the pointer next enters. The popup menu is not owned.
#pragma once

#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/controls/model/MenuButtonLook.h"

namespace skincontrols {

class SkinMenuPopup;

class TbsSkinMenuSpeedButton : public TbsSkinSpeedButton {
    CL_CLASS(TbsSkinMenuSpeedButton, TbsSkinSpeedButton)
public:
    explicit TbsSkinMenuSpeedButton(cl::TComponent* owner = nullptr);

    bool TrackButtonMode() const noexcept { return trackButtonMode_; }
    void SetTrackButtonMode(bool value);
    SkinMenuPopup* SkinPopupMenu() const noexcept { return popup_; }
    // Not owned; must outlive the button or be set back to nullptr.
    void SetSkinPopupMenu(SkinMenuPopup* value) noexcept { popup_ = value; }

    cl::TNotifyEvent OnShowTrackMenu;
    cl::TNotifyEvent OnHideTrackMenu;

    cl::TRect TrackRect() const;
    virtual bool CanMenuTrack(int x, int y) const;
    virtual void TrackMenu();

    void WndProc(cl::TMessage& message) override;

protected:
    void GetSkinData() override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) override;
    void PaintContentOnly() override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    void MenuClosed();
    void DrawMarker(skincore::TbsBitmap& target, const cl::TRect& area, bool down, bool mouseIn, bool flat);

    SkinMenuPopup* popup_ = nullptr; // not owned
    bool trackButtonMode_ = false;
    cl::TRect trackButtonRect_;
};

} // namespace skincontrols
