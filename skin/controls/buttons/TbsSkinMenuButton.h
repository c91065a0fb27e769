// The skinned push button that opens a menu: the whole button, or with
// TrackButtonMode only its track (arrow) part while the rest clicks. It opens
// the menu through the popup interface and goes back to idle when the menu
// engine tells it the menu closed. Its face is drawn by the shared menu
// button drawing. The popup menu is not owned.
#pragma once

#include "skin/controls/buttons/MenuButtonCore.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/model/MenuButtonLook.h"

#include <functional>

namespace skincontrols {

class SkinMenuPopup;

class TbsSkinMenuButton : public TbsSkinButton {
    CL_CLASS(TbsSkinMenuButton, TbsSkinButton)
public:
    explicit TbsSkinMenuButton(cl::TComponent* owner = nullptr);

    bool TrackButtonMode() const noexcept { return menu_.TrackButtonMode(); }
    void SetTrackButtonMode(bool value) { menu_.SetTrackButtonMode(value); }
    SkinMenuPopup* SkinPopupMenu() const noexcept { return menu_.Popup(); }
    // Not owned; must outlive the button or be set back to nullptr.
    void SetSkinPopupMenu(SkinMenuPopup* value) { menu_.SetPopup(value); }
    // A menu this button opened is showing.
    bool MenuTracked() const noexcept { return menuTracked_; }
    bool MouseIn() const noexcept { return Behaviour().Hot(); }

    cl::TNotifyEvent OnShowTrackMenu{u"OnShowTrackMenu"};
    cl::TNotifyEvent OnHideTrackMenu{u"OnHideTrackMenu"};

    // The track part at the current size.
    cl::TRect TrackRect() const { return menu_.TrackRect(); }
    virtual bool CanMenuTrack(int x, int y) const;
    virtual void TrackMenu();
    // Opens the menu as a press on the track part would.
    void DropDown();

    void WndProc(cl::TMessage& message) override;

protected:
    void GetSkinData() override;
    void ImagesMenuClosed() override;
    // No menu opened for the press: the button is up and untracked, and
    // nobody hears of a close.
    void MenuRefused();
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void KeyDown(WORD& key, cl::TShiftState shift) override;
    void KeyUp(WORD& key, cl::TShiftState shift) override;

private:
    const ButtonBehaviour& Behaviour() const noexcept { return const_cast<TbsSkinMenuButton*>(this)->Behaviour(); }
    using TbsSkinButton::Behaviour;
    void MenuClosed();
    bool MenuKeys() const;
    void HandleMenuDialogChar(cl::TMessage& m);
    void DrawMarker(skincore::TbsBitmap& target, const cl::TRect& area, bool down, bool mouseIn);

    MenuButtonCore menu_{*this, Binding(), Core()};
    bool menuTracked_ = false;
};

} // namespace skincontrols
