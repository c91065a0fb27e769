// The skinned push button: the dialogs' OK, Cancel and action buttons, drawn
// from the skin's "button" element in its normal, hot, pressed, focused and
// disabled pictures, or in its default look without one. It can stay down
// (CheckedMode, or a group through GroupIndex), repeat its click while held,
// act as the form's default or cancel button and set the form's ModalResult.
// Hover, press, click on release and repeat come from the shared button
// behaviour; the grouped and checked-mode rules are the button's own.
#pragma once

#include "classlib/core/dialogs/ModalResult.h"
#include "skin/controls/base/control/TbsSkinCustomControl.h"
#include "skin/controls/buttons/ButtonGlow.h"
#include "skin/controls/buttons/SkinButtonCore.h"
#include "skin/controls/buttons/SkinButtonProperties.h"

namespace skincontrols {

class TbsSkinButton : public TbsSkinCustomControl, public SkinButtonProperties {
    CL_CLASS(TbsSkinButton, TbsSkinCustomControl)
public:
    explicit TbsSkinButton(cl::TComponent* owner = nullptr);
    ~TbsSkinButton() override;

    // On: GroupIndex -1 (and the button no longer takes the focus); off: 0.
    void SetCheckedMode(bool value);
    // A grouped button does not take the focus.
    void SetGroupIndex(int value);
    // Puts the other down buttons of the group up, unless AllowAllUp.
    void SetDown(bool value) override;
    // The pressed look whatever the state (a button whose menu is open).
    void SetDownState(bool value);
    bool CanFocused() const noexcept { return canFocused_; }
    void SetCanFocused(bool value);
    bool Default() const noexcept { return default_; }
    void SetDefault(bool value);
    bool Cancel() const noexcept { return cancel_; }
    void SetCancel(bool value) noexcept { cancel_ = value; }
    cl::TModalResult ModalResult() const noexcept { return modalResult_; }
    void SetModalResult(cl::TModalResult value) noexcept { modalResult_ = value; }
    // Off: any size, the picture stretched, no region (unless the element
    // stretches both ways).
    void SetUseSkinSize(bool value);

    // Enter clicks this button: it has the focus, or it is the default button
    // while the focus is on a control that is not a button.
    bool Active() const noexcept { return active_; }

    void ChangeSkinData() override;
    void BeforeChangeSkinData() override;

    // Show the glow frame even when the skin's glow frames are off.
    bool AlwaysShowLayeredFrame() const noexcept { return alwaysShowGlow_; }
    void SetAlwaysShowLayeredFrame(bool value) noexcept { alwaysShowGlow_ = value; }
    void ShowLayer();
    void HideLayer();
    bool GlowVisible() const { return glow_.Visible(); }
    ButtonGlow& Glow() noexcept { return glow_; }

    nx::ControlState PaintState() const override;
    // Sets the form's ModalResult (0 included) when the button takes the
    // focus, then fires OnClick.
    void ButtonClick() override;

    void WndProc(cl::TMessage& message) override;

protected:
    bool PaintsWhenErased() const override { return true; }
    // The images menu closed; a menu button leaves its tracked state.
    void ImagesMenuClosed() override { Invalidate(); }
    void GetSkinData() override;
    bool WantsRegion() const override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    // The skinned look with the state picture rect into target.
    void DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) override;
    void CreateHandleDone() override;
    void VisibleChanging() override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void FocusChanged(bool focused) override;
    void EnabledChanged() override;
    void KeyDown(WORD& key, cl::TShiftState shift) override;
    void KeyUp(WORD& key, cl::TShiftState shift) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

    ButtonBehaviour& Behaviour() noexcept { return Core().Behaviour(); }
    bool ShowsDefault() const;

    // --- the core's host
    cl::TControl& HostControl() noexcept override { return *this; }
    SkinElementBinding& HostBinding() noexcept override { return Binding(); }
    cl::TFont& HostDefaultFont() noexcept override { return DefaultFont(); }
    void EndLibraryPress() override { ExcludeControlState(cl::csLButtonDown); }
    bool HostUseSkinFont() const noexcept override { return UseSkinFont(); }
    SkinButtonCore* SiblingCore(cl::TControl* control) noexcept override { return CoreOf<TbsSkinButton>(control); }
    bool TowardsHot() const override { return Core().Behaviour().Hot() || (Focused() && canFocused_); }
    bool ShowsFocusFrame() const override { return Focused() && canFocused_; }
    cl::ustring FaceCaption() const override { return Caption(); }

private:
    ButtonGlow::Placement GlowPlacement();
    void PostToSelf(unsigned message);
    void HandleDialogKey(cl::TMessage& m);
    void HandleDialogChar(cl::TMessage& m);
    void HandleFocusChanged(cl::TMessage& m);

    ButtonGlow glow_;
    bool alwaysShowGlow_ = false;
    bool downState_ = false;
    bool active_ = false;
    bool default_ = false;
    bool cancel_ = false;
    cl::TModalResult modalResult_ = cl::mrNone;
    bool canFocused_ = true;
};

} // namespace skincontrols
