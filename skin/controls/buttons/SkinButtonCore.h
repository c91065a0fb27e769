// The part the windowed push button and the windowless tool button share:
// hot and pressed (the behaviour), down and the group rules, the held repeat
// and the end of a press whose hold is lost (the mouse taken from the window
// that held it for the button, or the button hidden), the fade between normal
// and hot, the frames, the glyph and images, the images menu, the action
// link, the paint state and the face drawn from the element. Each button
// holds one and answers it through SkinButtonHost; what only one of them does
// (focus, default and cancel; flat and transparent) stays with that button.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/base/faces/ButtonFrames.h"
#include "skin/controls/base/faces/ButtonMorph.h"
#include "skin/controls/base/faces/ButtonPaintState.h"
#include "skin/controls/buttons/ButtonFace.h"
#include "skin/controls/buttons/ButtonGlyph.h"
#include "skin/controls/buttons/ImagesMenuFace.h"
#include "skin/controls/buttons/SkinButtonHost.h"
#include "skin/controls/model/ButtonDownRules.h"
#include "skin/controls/model/StateFace.h"

#include <windows.h>

#include <memory>

namespace cl {
class TBasicAction;
class TBitmap;
class TCanvas;
class TControlActionLink;
} // namespace cl

namespace skincontrols {

class SkinButtonCore {
public:
    struct Kind {
        skinmodel::FaceOrder Order = skinmodel::FaceOrder::PushButton;
        // The element's focused picture counts.
        bool Focusable = true;
        // A glyph of its own goes before the image lists.
        bool GlyphFirst = false;
        int ImageIndex = -1;
    };

    // control: the host's own control, not owned.
    SkinButtonCore(SkinButtonHost& host, cl::TControl& control, Kind kind);
    ~SkinButtonCore();
    SkinButtonCore(const SkinButtonCore&) = delete;
    SkinButtonCore& operator=(const SkinButtonCore&) = delete;

    // --- the parts
    ButtonBehaviour& Behaviour() noexcept { return behaviour_; }
    const ButtonBehaviour& Behaviour() const noexcept { return behaviour_; }
    skinmodel::ButtonDownRules& Rules() noexcept { return rules_; }
    const skinmodel::ButtonDownRules& Rules() const noexcept { return rules_; }
    const ButtonMorph& Morph() const noexcept { return morph_; }
    ButtonMorph& Morph() noexcept { return morph_; }
    const ButtonFrames& Frames() const noexcept { return frames_; }
    ButtonFrames& Frames() noexcept { return frames_; }
    const ButtonGlyph& Glyph() const noexcept { return glyph_; }
    ButtonGlyph& Glyph() noexcept { return glyph_; }
    const skinmodel::StateRects& Rects() const noexcept { return face_.Rects(); }
    const ButtonFace& Face() const noexcept { return face_; }

    // --- properties
    bool Down() const noexcept { return down_; }
    void StoreDown(bool value) noexcept { down_ = value; }
    bool UseSkinSize() const noexcept { return useSkinSize_; }
    void StoreUseSkinSize(bool value);
    bool UseSkinFontColor() const noexcept { return useSkinFontColor_; }
    void SetUseSkinFontColor(bool value);
    void SetGlyph(const cl::TBitmap& glyph);
    void SetNumGlyphs(int value);
    void SetLayout(skincore::TbsButtonLayout value);
    void SetMargin(int value);
    void SetSpacing(int value);
    SkinImagesPopup* SkinImagesMenu() const noexcept { return imagesMenu_.Menu(); }
    void SetSkinImagesMenu(SkinImagesPopup* value);
    bool UseImagesMenuImage() const noexcept { return imagesMenu_.UseImage; }
    void SetUseImagesMenuImage(bool value);
    bool UseImagesMenuCaption() const noexcept { return imagesMenu_.UseCaption; }
    void SetUseImagesMenuCaption(bool value);
    cl::TCustomImageList* ImageList() const noexcept { return images_; }
    void SetImageList(cl::TCustomImageList* value);
    int ImageIndex() const noexcept { return imageIndex_; }
    void SetImageIndex(int value);
    cl::TBasicAction* Action() const noexcept;
    void SetAction(cl::TBasicAction* action);
    // The button's own Notification: a list that goes is forgotten.
    void Notification(cl::TComponent* component, cl::TOperation operation);

    // --- state
    bool CanMorphing() const;
    bool CanAnimate() const;
    // The state picture the next paint draws, from the paint state given.
    skinmodel::FacePick PickFace(const nx::ControlState& state) const;
    // A change of hover, focus or press: the fade runs, or the button repaints.
    void StartMorphOrRepaint();
    // Back to the idle look: not hot, not down, no fade or frames left.
    void RefreshButton();
    // Before the base's skin change: no fade or frames run across it.
    void StopEffects();
    // After it: the fade stands where the state says.
    void SettleAfterSkinChange();
    void EnabledChanged();
    // The linked action's image changed.
    void ActionImageChanged();
    // A change the rules asked for: down or up, a click. False when the
    // click's handler freed the button.
    bool Apply(const skinmodel::DownChange& change);
    // Puts the other down buttons of the group up.
    void ReleaseGroup();

    // --- input, fed by the button
    void MouseDown(cl::TMouseButton button, int x, int y);
    // False when a handler of the click freed the button.
    [[nodiscard]] bool MouseUp(cl::TMouseButton button, int x, int y);
    // The button is about to show or hide: hidden, it lets go of a press it
    // holds, and of the mouse with it.
    void VisibleChanging();

    // --- skin and face
    void ReadSkin();
    // The caption colour of a state, the default font's without an element.
    cl::TColor FontColor(bool down, bool mouseIn) const;
    // The face at the control's size: the fade between the normal and hot
    // pictures while it runs, else the picture of the paint state.
    void DrawFace(skincore::TbsBitmap& target, const nx::ControlState& state);
    // The state picture rect at the control's size, then the focus frame and
    // the content in its client rectangle.
    void DrawButtonImage(skincore::TbsBitmap& target, const cl::TRect& rect, bool down, bool mouseIn);
    // The state picture rect at the control's size; answers the client
    // rectangle at that size.
    cl::TRect ComposeFace(skincore::TbsBitmap& target, const cl::TRect& rect);
    // The focus frame where the element shows one, then the content.
    void DrawFaceContent(skincore::TbsBitmap& target, const cl::TRect& client, bool down, bool mouseIn);
    // The default look without an element, the content in color.
    void DrawDefaultFace(skincore::TbsBitmap& target, ButtonFace::DefaultLook look, cl::TColor color);
    // OnPaint, then the images menu's item, an image of a list or the glyph,
    // and the caption, in the font and colour given, placed in r.
    void DrawContent(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color, bool down, bool mouseIn);

private:
    bool HasElement() const noexcept { return host_.HostBinding().HasElement(); }
    // The window that holds the mouse for the button from a left press to
    // its release: its own, or its parent's for a windowless button.
    cl::TWinControl* Holder() const noexcept;
    // Watches the holder's messages from the press on.
    void WatchHold();
    // After the holder handled message: a press whose hold went elsewhere
    // ends without a click, and its repeat stops.
    void HolderHandled(UINT message);
    // The library's press is over without a release reaching the button: the
    // press ends without a click, and nothing waits for its release.
    void EndPress();
    void BehaviourClick();
    // The tool bar's image or the button's own list's, with the caption;
    // false when neither has one.
    bool DrawListImage(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& caption, bool down, bool mouseIn);

    SkinButtonHost& host_;
    cl::TControl& control_;
    Kind kind_;
    ButtonBehaviour behaviour_;
    skinmodel::ButtonDownRules rules_;
    ButtonMorph morph_;
    ButtonFrames frames_;
    ButtonFace face_;
    ButtonGlyph glyph_;
    ImagesMenuFace imagesMenu_;
    cl::TCustomImageList* images_ = nullptr; // not owned
    int imageIndex_ = -1;
    bool down_ = false;
    bool useSkinSize_ = true;
    bool useSkinFontColor_ = true;
    bool inMouseUp_ = false;
    std::unique_ptr<cl::TControlActionLink> actionLink_;
    // The holder's handler may free the button: the hook asks this first.
    cl::LifeMark life_;
    cl::WindowProcLink holdWatch_;
};

} // namespace skincontrols
