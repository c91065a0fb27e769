// The skinned push button: the dialogs' OK, Cancel and action buttons, drawn
// from the skin's "button" element in its normal, hot, pressed, focused and
// disabled pictures, or in its default look without one. It can stay down
// (CheckedMode, or a group through GroupIndex), repeat its click while held,
// act as the form's default or cancel button and set the form's ModalResult.
// Hover, press, click on release and repeat come from the shared button
// behaviour; the grouped and checked-mode rules are the button's own.
#pragma once

#include "classlib/core/ModalResult.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "skin/controls/base/ButtonFrames.h"
#include "skin/controls/base/ButtonMorph.h"
#include "skin/controls/base/ButtonPaintState.h"
#include "skin/controls/base/TbsSkinCustomControl.h"
#include "skin/controls/buttons/ButtonFace.h"
#include "skin/controls/buttons/ButtonGlow.h"
#include "skin/controls/buttons/ButtonGlyph.h"
#include "skin/controls/buttons/ButtonPaintEvent.h"
#include "skin/controls/buttons/ImagesMenuFace.h"
#include "skin/controls/model/ButtonDownRules.h"
#include "skin/controls/model/StateFace.h"
#include "skin/core/drawing/ButtonLayout.h"

#include <memory>

namespace cl {
class TCustomImageList;
}

namespace cl {
class TBasicAction;
class TControlActionLink;
} // namespace cl

namespace skincontrols {

class TbsSkinButton : public TbsSkinCustomControl {
    CL_CLASS(TbsSkinButton, TbsSkinCustomControl)
public:
    explicit TbsSkinButton(cl::TComponent* owner = nullptr);
    ~TbsSkinButton() override;

    bool CheckedMode() const noexcept { return rules_.CheckedMode(); }
    // On: GroupIndex -1 (and the button no longer takes the focus); off: 0.
    void SetCheckedMode(bool value);
    int GroupIndex() const noexcept { return rules_.GroupIndex(); }
    // A grouped button does not take the focus.
    void SetGroupIndex(int value);
    bool AllowAllUp() const noexcept { return rules_.AllowAllUp(); }
    void SetAllowAllUp(bool value) noexcept { rules_.SetAllowAllUp(value); }
    bool Down() const noexcept { return down_; }
    // Puts the other down buttons of the group up, unless AllowAllUp.
    void SetDown(bool value);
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
    bool RepeatMode() const noexcept { return behaviour_.RepeatMode(); }
    void SetRepeatMode(bool value) { behaviour_.SetRepeatMode(value); }
    int RepeatInterval() const noexcept { return static_cast<int>(behaviour_.RepeatInterval().count()); }
    void SetRepeatInterval(int ms) noexcept { behaviour_.SetRepeatInterval(ButtonBehaviour::Millis(ms)); }
    bool UseSkinFontColor() const noexcept { return useSkinFontColor_; }
    void SetUseSkinFontColor(bool value);
    bool UseSkinSize() const noexcept { return useSkinSize_; }
    // Off: any size, the picture stretched, no region (unless the element
    // stretches both ways).
    void SetUseSkinSize(bool value);
    // A strip of NumGlyphs equal frames: normal, disabled, pressed, hot.
    cl::TBitmap& Glyph() noexcept { return glyph_.Glyph(); }
    void SetGlyph(const cl::TBitmap& glyph);
    int NumGlyphs() const noexcept { return glyph_.NumGlyphs(); }
    void SetNumGlyphs(int value);
    skincore::TbsButtonLayout Layout() const noexcept { return glyph_.Layout(); }
    void SetLayout(skincore::TbsButtonLayout value);
    // -1 centres glyph and caption.
    int Margin() const noexcept { return glyph_.Margin(); }
    void SetMargin(int value);
    int Spacing() const noexcept { return glyph_.Spacing(); }
    void SetSpacing(int value);
    // The images menu the button opens (a menu button) or shows the chosen
    // item of on its face; not owned, set back to nullptr before it goes.
    SkinImagesPopup* SkinImagesMenu() const noexcept { return imagesMenu_.Menu(); }
    void SetSkinImagesMenu(SkinImagesPopup* value);
    bool UseImagesMenuImage() const noexcept { return imagesMenu_.UseImage; }
    void SetUseImagesMenuImage(bool value);
    bool UseImagesMenuCaption() const noexcept { return imagesMenu_.UseCaption; }
    void SetUseImagesMenuCaption(bool value);
    cl::TCustomImageList* ImageList() const noexcept { return images_; }
    // Not owned; its image ImageIndex replaces the glyph.
    void SetImageList(cl::TCustomImageList* value);
    int ImageIndex() const noexcept { return imageIndex_; }
    void SetImageIndex(int value);

    // Enter clicks this button: it has the focus, or it is the default button
    // while the focus is on a control that is not a button.
    bool Active() const noexcept { return active_; }

    // The fade towards the hot picture: 0 normal, 1 hot.
    double MorphWeight() const noexcept { return morph_.Weight(); }
    bool Morphing() const noexcept { return morph_.Running(); }
    // The element fades and the skin's effects are on.
    bool CanMorphing() const;
    void ChangeSkinData() override;
    void BeforeChangeSkinData() override;

    // Show the glow frame even when the skin's glow frames are off.
    bool AlwaysShowLayeredFrame() const noexcept { return alwaysShowGlow_; }
    void SetAlwaysShowLayeredFrame(bool value) noexcept { alwaysShowGlow_ = value; }
    void ShowLayer();
    void HideLayer();
    bool GlowVisible() const { return glow_.Visible(); }
    // The element has an animation strip and the skin's effects are on.
    bool CanAnimate() const;
    const ButtonFrames& Frames() const noexcept { return frames_; }
    ButtonGlow& Glow() noexcept { return glow_; }

    // The state the painters read, built once per paint.
    nx::ControlState PaintState() const;
    // The face the next paint draws from the element.
    skinmodel::FacePick CurrentFace() const;
    // Sets the form's ModalResult (0 included) when the button takes the
    // focus, then fires OnClick.
    virtual void ButtonClick();
    // The linked action gives its caption, hint and enabled state; a click
    // executes it. Not owned.
    cl::TBasicAction* Action() const noexcept;
    void SetAction(cl::TBasicAction* action);
    // Back to the idle look: not hot, not down, no fade or frames left.
    void RefreshButton();

    // Before the glyph and caption of every face drawn; may keep them out.
    TbsButtonPaintEvent OnPaint;

    void WndProc(cl::TMessage& message) override;

protected:
    bool PaintsWhenErased() const override { return true; }
    // The images menu closed; a menu button leaves its tracked state.
    virtual void ImagesMenuClosed() { Invalidate(); }
    void GetSkinData() override;
    bool WantsRegion() const override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    // The skinned look with the state picture rect into target.
    virtual void DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn);
    // The state picture rect at the control's size (stretched when the size
    // is free); answers the client rectangle at that size.
    cl::TRect ComposeFace(skincore::TbsBitmap& target, const cl::TRect& rect);
    // The focus frame and the caption in client.
    void DrawFaceContent(skincore::TbsBitmap& target, const cl::TRect& client, bool down, bool mouseIn);
    const skinmodel::StateRects& Rects() const noexcept { return face_.Rects(); }
    void CreateHandleDone() override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void FocusChanged(bool focused) override;
    void EnabledChanged() override;
    void KeyDown(WORD& key, cl::TShiftState shift) override;
    void KeyUp(WORD& key, cl::TShiftState shift) override;

    ButtonBehaviour& Behaviour() noexcept { return behaviour_; }
    bool ShowsDefault() const;
    bool Grouped() const noexcept { return rules_.Grouped(); }
    // The image or glyph and the caption in the font and colour of the
    // state, placed in r.
    void DrawCaption(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color, bool down = false,
                     bool mouseIn = false);
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    cl::TColor SkinFontColor(bool down, bool mouseIn) const;

private:
    // The action list's image at the action's index, unless the button has a
    // glyph of its own; a change of the action's index takes it again.
    void TakeActionImage();
    void BehaviourClick();
    void Apply(const skinmodel::DownChange& change);
    // A change of hover, focus or press: the fade runs, or the button repaints.
    void StartMorphOrRepaint();
    ButtonGlow::Placement GlowPlacement();
    void PostToSelf(unsigned message);
    void UpdateGroup();
    void HandleDialogKey(cl::TMessage& m);
    void HandleDialogChar(cl::TMessage& m);
    void HandleFocusChanged(cl::TMessage& m);

    ButtonBehaviour behaviour_{*this};
    skinmodel::ButtonDownRules rules_;
    ButtonMorph morph_;
    ButtonFrames frames_;
    ButtonGlow glow_;
    bool alwaysShowGlow_ = false;
    ButtonGlyph glyph_;
    ImagesMenuFace imagesMenu_;
    cl::TCustomImageList* images_ = nullptr; // not owned
    int imageIndex_ = -1;
    ButtonFace face_;
    bool downState_ = false;
    bool useSkinFontColor_ = true;
    bool useSkinSize_ = true;
    bool active_ = false;
    bool default_ = false;
    bool cancel_ = false;
    cl::TModalResult modalResult_ = cl::mrNone;
    bool canFocused_ = true;
    bool down_ = false;
    bool inMouseUp_ = false;
    std::unique_ptr<cl::TControlActionLink> actionLink_;
};

} // namespace skincontrols
