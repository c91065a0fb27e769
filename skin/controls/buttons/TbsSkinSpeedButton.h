// The skinned tool button: windowless, drawn from the skin's "toolbutton"
// element on its parent's surface. It stays down in groups or checked mode,
// repeats while held, shows an image of its image list or its caption, and a
// flat one is transparent while idle (its parent shows through) and opaque
// while hot. It takes no focus and has no default or cancel role.
#pragma once

#include "skin/controls/base/ButtonFrames.h"
#include "skin/controls/base/ButtonMorph.h"
#include "skin/controls/base/ButtonPaintState.h"
#include "skin/controls/base/TbsGraphicSkinCustomControl.h"
#include "skin/controls/buttons/ButtonFace.h"
#include "skin/controls/buttons/ButtonGlyph.h"
#include "skin/controls/buttons/ButtonPaintEvent.h"
#include "skin/controls/buttons/ImagesMenuFace.h"
#include "skin/controls/model/ButtonDownRules.h"
#include "skin/controls/model/StateFace.h"

#include <memory>

namespace cl {
class TCustomImageList;
}

namespace cl {
class TBasicAction;
class TControlActionLink;
} // namespace cl

namespace skincontrols {

class TbsSkinSpeedButton : public TbsGraphicSkinCustomControl {
    CL_CLASS(TbsSkinSpeedButton, TbsGraphicSkinCustomControl)
public:
    explicit TbsSkinSpeedButton(cl::TComponent* owner = nullptr);
    ~TbsSkinSpeedButton() override;

    bool Flat() const noexcept { return flat_; }
    // A flat button is transparent while idle.
    void SetFlat(bool value);
    bool Transparent() const noexcept { return !ControlStyle().Contains(cl::csOpaque); }
    void SetTransparent(bool value);
    bool CheckedMode() const noexcept { return rules_.CheckedMode(); }
    void SetCheckedMode(bool value);
    int GroupIndex() const noexcept { return rules_.GroupIndex(); }
    void SetGroupIndex(int value) noexcept { rules_.SetGroupIndex(value); }
    bool AllowAllUp() const noexcept { return rules_.AllowAllUp(); }
    void SetAllowAllUp(bool value) noexcept { rules_.SetAllowAllUp(value); }
    bool Down() const noexcept { return down_; }
    void SetDown(bool value);
    bool RepeatMode() const noexcept { return behaviour_.RepeatMode(); }
    void SetRepeatMode(bool value) { behaviour_.SetRepeatMode(value); }
    bool ShowCaption() const noexcept { return showCaption_; }
    // Takes WidthWithCaption or WidthWithoutCaption when both are set.
    void SetShowCaption(bool value);
    int WidthWithCaption() const noexcept { return widthWithCaption_; }
    void SetWidthWithCaption(int value) noexcept { widthWithCaption_ = value; }
    int WidthWithoutCaption() const noexcept { return widthWithoutCaption_; }
    void SetWidthWithoutCaption(int value) noexcept { widthWithoutCaption_ = value; }
    // A strip of NumGlyphs equal frames (normal, disabled, pressed, hot);
    // shown before any image list's image.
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
    // The images menu the button opens (a menu speed button) or shows the
    // chosen item of on its face; not owned, set back to nullptr before it goes.
    SkinImagesPopup* SkinImagesMenu() const noexcept { return imagesMenu_.Menu(); }
    void SetSkinImagesMenu(SkinImagesPopup* value);
    bool UseImagesMenuImage() const noexcept { return imagesMenu_.UseImage; }
    void SetUseImagesMenuImage(bool value);
    bool UseImagesMenuCaption() const noexcept { return imagesMenu_.UseCaption; }
    void SetUseImagesMenuCaption(bool value);
    cl::TCustomImageList* ImageList() const noexcept { return images_; }
    // Not owned.
    void SetImageList(cl::TCustomImageList* value);
    // The first image by default.
    int ImageIndex() const noexcept { return imageIndex_; }
    void SetImageIndex(int value);
    bool UseSkinSize() const noexcept { return useSkinSize_; }
    void SetUseSkinSize(bool value);
    bool UseSkinFontColor() const noexcept { return useSkinFontColor_; }
    void SetUseSkinFontColor(bool value) noexcept { useSkinFontColor_ = value; }
    // A menu this button opened is showing: it draws pressed.
    bool MenuTracked() const noexcept { return menuTracked_; }
    void SetMenuTracked(bool value);
    bool MouseIn() const noexcept { return behaviour_.Hot(); }

    double MorphWeight() const noexcept { return morph_.Weight(); }
    bool Morphing() const noexcept { return morph_.Running(); }
    // The element fades, the skin's effects are on and the button is neither
    // flat nor transparent.
    bool CanMorphing() const;
    // The element has an animation strip, the skin's effects are on and the
    // button is not flat.
    bool CanAnimate() const;
    const ButtonFrames& Frames() const noexcept { return frames_; }
    void ChangeSkinData() override;

    nx::ControlState PaintState() const;
    // The face the next paint draws from the element.
    skinmodel::FacePick CurrentFace() const;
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
    // The images menu closed; a menu speed button leaves its tracked state.
    virtual void ImagesMenuClosed() { Invalidate(); }
    void GetSkinData() override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    // The skinned look with the state picture rect into target.
    virtual void DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn);
    // The glyph or image and the caption in r for the state (down and
    // mouseIn both false while idle); drawn over the picture or straight on
    // the parent's surface.
    virtual void DrawContent(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color, bool down, bool mouseIn);
    void Paint() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    // A flat button put down while loading is opaque, as a pressed one is.
    void Loaded() override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void EnabledChanged() override;

    ButtonBehaviour& Behaviour() noexcept { return behaviour_; }
    const skinmodel::StateRects& Rects() const noexcept { return face_.Rects(); }
    // Idle and transparent: no picture, only the content over the parent.
    virtual void PaintContentOnly();
    // The state picture rect at the control's size; answers the client
    // rectangle at that size.
    cl::TRect ComposeFace(skincore::TbsBitmap& target, const cl::TRect& rect);
    // Pressed, as the pictures show it.
    bool ShowsPressed() const;
    cl::TColor FontColorFor(bool down, bool mouseIn) const;
    // Idle and transparent the caption lies on the parent: with an element in
    // the skin's own colours (button text, shadow while disabled), not the
    // element's caption colours.
    cl::TColor IdleFontColor() const;

private:
    // The action list's image at the action's index, unless the button has a
    // glyph of its own; a change of the action's index takes it again.
    void TakeActionImage();
    void SimpleSetTransparent(bool value);
    void BehaviourClick();
    void Apply(const skinmodel::DownChange& change);
    void StartMorphOrRepaint();
    void UpdateGroup();
    // The list of the tool bar the button sits on that gives its image for
    // the state, and whether to draw it enabled; none off a bar, without
    // such a list or an index in it.
    struct BarImages {
        cl::TCustomImageList* List = nullptr;
        bool Enabled = true;
    };
    BarImages ToolBarImages(bool down, bool mouseIn) const;

    ButtonBehaviour behaviour_{*this};
    skinmodel::ButtonDownRules rules_;
    ButtonMorph morph_;
    ButtonFrames frames_;
    ButtonFace face_;
    ButtonGlyph glyph_;
    ImagesMenuFace imagesMenu_;
    cl::TCustomImageList* images_ = nullptr; // not owned
    int imageIndex_ = 0;
    bool flat_ = false;
    bool stopDraw_ = false;
    bool down_ = false;
    bool showCaption_ = true;
    int widthWithCaption_ = 0;
    int widthWithoutCaption_ = 0;
    bool useSkinSize_ = true;
    bool useSkinFontColor_ = true;
    bool menuTracked_ = false;
    bool inMouseUp_ = false;
    std::unique_ptr<cl::TControlActionLink> actionLink_;
};

} // namespace skincontrols
