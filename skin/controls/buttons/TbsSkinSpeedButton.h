// The skinned tool button: windowless, drawn from the skin's "toolbutton"
// element on its parent's surface. It stays down in groups or checked mode,
// repeats while held, shows an image of its image list or its caption, and a
// flat one is transparent while idle (its parent shows through) and opaque
// while hot. It takes no focus and has no default or cancel role.
#pragma once

#include "skin/controls/base/control/TbsGraphicSkinCustomControl.h"
#include "skin/controls/buttons/SkinButtonCore.h"
#include "skin/controls/buttons/SkinButtonProperties.h"

namespace skincontrols {

class TbsSkinSpeedButton : public TbsGraphicSkinCustomControl, public SkinButtonProperties {
    CL_CLASS(TbsSkinSpeedButton, TbsGraphicSkinCustomControl)
public:
    explicit TbsSkinSpeedButton(cl::TComponent* owner = nullptr);
    ~TbsSkinSpeedButton() override;

    bool Flat() const noexcept { return flat_; }
    // A flat button is transparent while idle.
    void SetFlat(bool value);
    bool Transparent() const noexcept { return !ControlStyle().Contains(cl::csOpaque); }
    void SetTransparent(bool value);
    void SetCheckedMode(bool value);
    void SetGroupIndex(int value) noexcept { Core().Rules().SetGroupIndex(value); }
    void SetDown(bool value) override;
    bool ShowCaption() const noexcept { return showCaption_; }
    // Takes WidthWithCaption or WidthWithoutCaption when both are set.
    void SetShowCaption(bool value);
    int WidthWithCaption() const noexcept { return widthWithCaption_; }
    void SetWidthWithCaption(int value) noexcept { widthWithCaption_ = value; }
    int WidthWithoutCaption() const noexcept { return widthWithoutCaption_; }
    void SetWidthWithoutCaption(int value) noexcept { widthWithoutCaption_ = value; }
    void SetUseSkinSize(bool value);
    // A menu this button opened is showing: it draws pressed.
    bool MenuTracked() const noexcept { return menuTracked_; }
    void SetMenuTracked(bool value);
    bool MouseIn() const noexcept { return Core().Behaviour().Hot(); }

    void ChangeSkinData() override;

    nx::ControlState PaintState() const override;
    void ButtonClick() override;

    void WndProc(cl::TMessage& message) override;

protected:
    // The images menu closed; a menu speed button leaves its tracked state.
    void ImagesMenuClosed() override { Invalidate(); }
    void GetSkinData() override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    // The skinned look with the state picture rect into target.
    void DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn) override;
    void Paint() override;
    // A flat button put down while loading is opaque, as a pressed one is.
    void Loaded() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void VisibleChanging() override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void EnabledChanged() override;

    ButtonBehaviour& Behaviour() noexcept { return Core().Behaviour(); }
    // Idle and transparent: no picture, only the content over the parent.
    virtual void PaintContentOnly();
    // Pressed, as the pictures show it.
    bool ShowsPressed() const;
    // Idle and transparent the caption lies on the parent: with an element in
    // the skin's own colours (button text, shadow while disabled), not the
    // element's caption colours.
    cl::TColor IdleFontColor() const;

    // --- the core's host
    cl::TControl& HostControl() noexcept override { return *this; }
    SkinElementBinding& HostBinding() noexcept override { return Binding(); }
    cl::TFont& HostDefaultFont() noexcept override { return DefaultFont(); }
    void EndLibraryPress() override { ExcludeControlState(cl::csLButtonDown); }
    bool HostUseSkinFont() const noexcept override { return UseSkinFont(); }
    SkinButtonCore* SiblingCore(cl::TControl* control) noexcept override { return CoreOf<TbsSkinSpeedButton>(control); }
    bool TowardsHot() const override { return Core().Behaviour().Hot(); }
    // A transparent or flat button shows its parent while idle: nothing to fade.
    bool MayFade() const override { return !Transparent() && !flat_; }
    bool MayAnimate() const override { return !flat_; }
    cl::ustring FaceCaption() const override { return showCaption_ ? Caption() : cl::ustring(); }
    BarImages ToolBarImages(bool down, bool mouseIn) const override;

private:
    void SimpleSetTransparent(bool value);

    bool flat_ = false;
    bool stopDraw_ = false;
    bool showCaption_ = true;
    int widthWithCaption_ = 0;
    int widthWithoutCaption_ = 0;
    bool menuTracked_ = false;
};

} // namespace skincontrols
