// The public members the push button and the tool button have alike, read
// and written on the shared core each button holds: down and the group
// rules, the repeat, the glyph and images, the images menu, the fade and the
// frames, the action link, the paint state and the face, and OnPaint. It
// holds the core; each button derives from it beside its control base,
// answers the core's host questions and builds its own paint state.
#pragma once

#include "classlib/gui/graphics/TBitmap.h"
#include "skin/controls/buttons/ButtonPaintEvent.h"
#include "skin/controls/buttons/SkinButtonCore.h"
#include "skin/controls/buttons/SkinButtonHost.h"

namespace skincontrols {

class SkinButtonProperties : protected SkinButtonHost {
public:
    // The state the painters read, built once per paint.
    virtual nx::ControlState PaintState() const = 0;
    // The face the next paint draws from the element.
    skinmodel::FacePick CurrentFace() const { return core_.PickFace(PaintState()); }

    bool CheckedMode() const noexcept { return Core().Rules().CheckedMode(); }
    int GroupIndex() const noexcept { return Core().Rules().GroupIndex(); }
    bool AllowAllUp() const noexcept { return Core().Rules().AllowAllUp(); }
    void SetAllowAllUp(bool value) noexcept { Core().Rules().SetAllowAllUp(value); }
    bool Down() const noexcept { return Core().Down(); }
    bool RepeatMode() const noexcept { return Core().Behaviour().RepeatMode(); }
    void SetRepeatMode(bool value) { Core().Behaviour().SetRepeatMode(value); }
    // Milliseconds between the clicks of a held button once it repeats.
    int RepeatInterval() const noexcept { return static_cast<int>(Core().Behaviour().RepeatInterval().count()); }
    void SetRepeatInterval(int ms) noexcept { Core().Behaviour().SetRepeatInterval(ButtonBehaviour::Millis(ms)); }
    bool UseSkinSize() const noexcept { return Core().UseSkinSize(); }
    bool UseSkinFontColor() const noexcept { return Core().UseSkinFontColor(); }
    void SetUseSkinFontColor(bool value) { Core().SetUseSkinFontColor(value); }

    // A strip of NumGlyphs equal frames: normal, disabled, pressed, hot.
    cl::TBitmap& Glyph() noexcept { return Core().Glyph().Glyph(); }
    void SetGlyph(const cl::TBitmap& glyph) { Core().SetGlyph(glyph); }
    int NumGlyphs() const noexcept { return Core().Glyph().NumGlyphs(); }
    void SetNumGlyphs(int value) { Core().SetNumGlyphs(value); }
    skincore::TbsButtonLayout Layout() const noexcept { return Core().Glyph().Layout(); }
    void SetLayout(skincore::TbsButtonLayout value) { Core().SetLayout(value); }
    // -1 centres glyph and caption.
    int Margin() const noexcept { return Core().Glyph().Margin(); }
    void SetMargin(int value) { Core().SetMargin(value); }
    int Spacing() const noexcept { return Core().Glyph().Spacing(); }
    void SetSpacing(int value) { Core().SetSpacing(value); }

    // The images menu the button opens (a menu button) or shows the chosen
    // item of on its face; not owned, set back to nullptr before it goes.
    SkinImagesPopup* SkinImagesMenu() const noexcept { return Core().SkinImagesMenu(); }
    void SetSkinImagesMenu(SkinImagesPopup* value) { Core().SetSkinImagesMenu(value); }
    bool UseImagesMenuImage() const noexcept { return Core().UseImagesMenuImage(); }
    void SetUseImagesMenuImage(bool value) { Core().SetUseImagesMenuImage(value); }
    bool UseImagesMenuCaption() const noexcept { return Core().UseImagesMenuCaption(); }
    void SetUseImagesMenuCaption(bool value) { Core().SetUseImagesMenuCaption(value); }
    cl::TCustomImageList* ImageList() const noexcept { return Core().ImageList(); }
    // Not owned; its image ImageIndex stands beside the caption.
    void SetImageList(cl::TCustomImageList* value) { Core().SetImageList(value); }
    int ImageIndex() const noexcept { return Core().ImageIndex(); }
    void SetImageIndex(int value) { Core().SetImageIndex(value); }

    // The fade towards the hot picture: 0 normal, 1 hot.
    double MorphWeight() const noexcept { return Core().Morph().Weight(); }
    bool Morphing() const noexcept { return Core().Morph().Running(); }
    // The element fades and the skin's effects are on (and the button lets it).
    bool CanMorphing() const { return Core().CanMorphing(); }
    // The element has an animation strip and the skin's effects are on (and
    // the button lets it play).
    bool CanAnimate() const { return Core().CanAnimate(); }
    const ButtonFrames& Frames() const noexcept { return Core().Frames(); }

    // The linked action gives its caption, hint and enabled state; a click
    // executes it. Not owned.
    cl::TBasicAction* Action() const noexcept { return Core().Action(); }
    void SetAction(cl::TBasicAction* action) { Core().SetAction(action); }
    // Back to the idle look: not hot, not down, no fade or frames left.
    void RefreshButton() { Core().RefreshButton(); }

    // Before the glyph and caption of every face drawn; may keep them out.
    TbsButtonPaintEvent OnPaint{u"OnPaint"};

protected:
    // control: the button's own, not owned.
    SkinButtonProperties(cl::TControl& control, SkinButtonCore::Kind kind) : core_(*this, control, kind) {}
    ~SkinButtonProperties() = default;
    SkinButtonCore& Core() noexcept { return core_; }
    const SkinButtonCore& Core() const noexcept { return core_; }
    const TbsButtonPaintEvent& HostPaintEvent() const noexcept override { return OnPaint; }
    // The core of control when it is a Button, for the group rule.
    template <class Button>
    static SkinButtonCore* CoreOf(cl::TControl* control) noexcept {
        SkinButtonProperties* button = dynamic_cast<Button*>(control);
        return button != nullptr ? &button->Core() : nullptr;
    }

private:
    SkinButtonCore core_;
};

} // namespace skincontrols
