// The caption buttons of a skinned form: one per button element of the skin,
// in the skin's order, each with its portable caption object (kind, command,
// where it lies, shown or not) and its element's pictures. The form lays them
// out through the frame model, draws them into its frame picture and tracks
// which one the mouse is over and which one is pressed.
#pragma once

#include "skin/controls/model/MorphStepper.h"
#include "skin/forms/frame/caption/AnimateObjectFrames.h"
#include "skin/forms/frame/caption/CaptionAnimation.h"
#include "skin/forms/frame/caption/CaptionObjects.h"
#include "skin/forms/frame/caption/CaptionTitle.h"
#include "skin/forms/frame/layer/LayerCaption.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cl {
class TCanvas;
class TComponent;
class TFont;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsDataSkinAnimate;
class TbsDataSkinButton;
class TbsDataSkinCaption;
class TbsDataSkinObject;
class TbsSkinData;
class TbsSkinPicture;
} // namespace skincore

namespace skinforms {

class CaptionGlow;
class TbsSkinPopupMenu;

class CaptionButtons {
public:
    // One object per button element of skin; without a skin the six
    // buttons of the default look.
    CaptionButtons();
    ~CaptionButtons();
    CaptionButtons(const CaptionButtons&) = delete;
    CaptionButtons& operator=(const CaptionButtons&) = delete;

    void Build(const skincore::TbsSkinData* skin);
    void Clear() noexcept;

    void UpdateStates(const skinframe::ButtonStateRules& rules);
    void Layout(const skinframe::FormSkinFrame& skin, const skinframe::FrameGeometry& frame);
    // The caption band of a full layered border: the objects in the top
    // strip's coordinates.
    void LayoutInLayerBand(const skinframe::LayerCaptionInput& input);
    // The default look's layout; answers the caption rectangle the buttons leave.
    cl::TRect LayoutDefault(const skinframe::FrameGeometry& frame);
    // Draws every visible button in its state into the composed frame; a
    // button that stands for undoing the form's state shows its restore images.
    void Draw(skincore::TbsBitmap& frame, bool formActive, const skinframe::RestoreStateInput& formState = {}) const;
    // The default look's buttons, drawn with line glyphs.
    void DrawDefault(void* dc) const;
    // The form's title in the skin's caption object, when the skin has one;
    // while the activation animation shows a frame, on that frame and in the
    // colours of the state being left. Quick buttons at the caption's left
    // move the title past them.
    void DrawTitle(skincore::TbsBitmap& frame, const std::u16string& title, bool formActive, int quickButtons = 0,
                   int quickImageWidth = 0) const;
    // The caption band of a full layered border (band: its 32-bit picture):
    // the standard buttons from their images with alpha masks (the
    // system-menu button as the form's icon in icon mode); other objects
    // are not drawn there.
    void DrawAlpha(skincore::TbsBitmap& band, bool formActive,
                   const skinframe::RestoreStateInput& formState = {}) const;
    // The title in the band, its letters and their effect opaque and the
    // band's alpha kept around them; quickSpace: what the quick buttons and
    // their divider take at the title's left.
    void DrawTitleAlpha(skincore::TbsBitmap& band, const std::u16string& title, bool formActive, int quickSpace,
                        bool centred) const;
    // The user object of the name painted by the application into dc (the
    // window's DC, window coordinates); false when no user object has it.
    bool DrawUserObject(const std::u16string& idName, void* dc) const;

    // Draws a user object: the application paints it into dc (the frame's top
    // strip, window coordinates) at its rectangle.
    std::function<void(const std::u16string& idName, void* dc, const cl::TRect& rect)> OnPaintUser;
    // May draw the title instead of the skin's text: dc is the frame being
    // composed, rect the caption title's place, active the look it stands
    // for; answers whether it drew.
    std::function<bool(void* dc, const cl::TRect& rect, bool active)> OnCaptionPaint;

    // Set, the title is drawn in this font's name, style and height (and its
    // character set when the skin's strings name none) instead of the skin's.
    const cl::TFont* TitleFont = nullptr; // not owned

    // The animated objects in button style play forwards while the mouse is
    // on them and back when it leaves; true while any of them runs.
    bool ObjectsAnimating() const noexcept;

    // The caption title's activation animation: none unless the skin's
    // caption has a strip of frames and the skin allows effects. Activate
    // answers whether the animation timer must run (a title with its own
    // images fades to the new look, Morphing tells); TickAnimation whether it
    // keeps running, and sets repaint when a new frame is to be shown.
    bool Animates() const noexcept { return animation_.has_value(); }
    bool ActivateAnimation(bool active) noexcept;
    bool TickAnimation(bool& repaint) noexcept;
    const skinframe::CaptionAnimation* Animation() const noexcept { return animation_ ? &*animation_ : nullptr; }
    // The title's fade between its inactive and active images: 0 inactive, 1 active.
    double TitleMorphWeight() const noexcept { return titleMorph_.Weight(); }

    // The point of the window lies on the button: inside its rectangle and,
    // when its element has a mask picture, inside the mask.
    bool PointInShape(std::size_t index, cl::TPoint windowPoint) const noexcept;
    // The visible, enabled button at a point of the window; -1 for none.
    int ObjectAt(cl::TPoint windowPoint) const noexcept;
    const std::vector<skinframe::CaptionObject>& Objects() const noexcept { return objects_; }

    // Mouse state: the button under the mouse and the one pressed (-1: none).
    int Hot() const noexcept { return hot_; }
    int Pressed() const noexcept { return pressed_; }
    // true when the state changed and the frame needs painting. The hints of
    // the object left and of the one entered go and come.
    bool SetHot(int index);
    bool SetPressed(int index) noexcept;

    // The hint of the object the mouse entered; an empty one when it left an
    // object that had a hint.
    std::function<void(const std::u16string& hint)> OnObjectHint;
    // The standard and animated buttons' hints from the skin's strings.
    void UpdateHints(const std::function<std::u16string(const skinframe::ObjectHintText&)>& text);
    // The first object of the name; -1 for none.
    int GetIndex(const std::u16string& idName) const noexcept;
    // Enables or disables the object of the name; nothing for an unknown name.
    void SetEnabled(const std::u16string& idName, bool value) noexcept;

    // A menu dropped by a button or by an animated object in button style
    // when pressed, below it or above it; not owned. A name no such object
    // has links nothing; a skin change unlinks every menu.
    struct LinkedMenu {
        TbsSkinPopupMenu* Menu = nullptr;
        bool PopupUp = false;
    };
    void LinkMenu(const std::u16string& idName, TbsSkinPopupMenu* menu, bool popupUp);
    LinkedMenu LinkedMenuOf(int index) const noexcept;
    // The menu is being freed: no object drops it any more.
    // Compared by address: a menu being freed is no popup menu any more.
    void UnlinkMenu(const cl::TComponent* menu) noexcept;

    // Icon mode: the system-menu button of the skin (one with a picture of
    // its own) shows the form's small icon instead of its images, at the
    // icon's size, and neither lights up, fades, glows nor shows pressed;
    // the default look's system-menu button shows the icon too.
    bool ShowIcon() const noexcept { return showIcon_; }
    void SetShowIcon(bool value) noexcept { showIcon_ = value; }
    // The form's icon (an HICON; nullptr: none).
    std::function<void*()> FormIcon;
    bool IconMode(std::size_t index) const noexcept;

    // The screen point the objects' rectangles start from (the window's or
    // the full border band's top-left); without it no object glows.
    std::function<cl::TPoint()> ScreenOrigin;
    // The glow of the object under the mouse goes (before a command changes
    // the window, and when a skin goes).
    void HideGlows() noexcept;
    const CaptionGlow* Glow() const noexcept { return glow_.get(); }

    // The fade of a morphing button between its normal and hot images: 0 to
    // 1 in five steps, one per tick. True while any fade runs.
    bool Morphing() const noexcept;
    bool TickMorph() noexcept;
    double MorphWeight(int index) const noexcept;

private:
    const skincore::TbsSkinData* skin_ = nullptr; // not owned
    std::vector<skinframe::CaptionObject> objects_;
    std::vector<const skincore::TbsDataSkinButton*> elements_; // not owned; same order
    std::vector<skinmodel::MorphStepper> morphs_; // same order
    const skincore::TbsDataSkinCaption* title_ = nullptr; // not owned
    std::size_t titleIndex_ = 0; // its object
    std::optional<skinframe::CaptionAnimation> animation_;
    // The animated objects' elements and frames, same order (empty for others).
    std::vector<const skincore::TbsDataSkinAnimate*> animateElements_; // not owned
    std::vector<std::optional<skinframe::AnimateObjectFrames>> frames_;
    void AddAnimate(const skincore::TbsDataSkinAnimate& element);
    std::optional<skinframe::AnimateObjectFrames>* ButtonStyleFrames(int index) noexcept;
    void AddUserObject(const skincore::TbsDataSkinObject& element);
    void DrawAnimate(skincore::TbsBitmap& frame, std::size_t index, bool formActive, bool restoreState) const;
    void DrawAnimationFrame(skincore::TbsBitmap& frame) const;
    void SetTitleFont(cl::TCanvas& canvas, bool active) const;
    void DrawTitleFrame(skincore::TbsBitmap& frame, const skinframe::TitlePlacement& place, bool active,
                        cl::TPoint origin) const;
    // white: the letters and their effect all in white (the band's alpha mask).
    void DrawTitleText(cl::TCanvas& canvas, const skinframe::TitlePlacement& place, bool active, bool layered = false,
                       bool white = false) const;
    bool IsButton(std::size_t index) const noexcept;
    // The skin's pictures as skin bitmaps, made once per skin.
    skincore::TbsBitmap& BitmapOf(const skincore::TbsSkinPicture& picture) const;
    mutable std::map<const skincore::TbsSkinPicture*, std::unique_ptr<skincore::TbsBitmap>> bitmaps_;
    bool Morphs(std::size_t index) const noexcept;
    void StartMorph(int index) noexcept;
    // The picture and rectangle of one of the element's images.
    struct ImageSource {
        const skincore::TbsSkinPicture* Picture = nullptr;
        cl::TRect Rect;
    };
    ImageSource SourceOf(std::size_t index, skinframe::ButtonImage image) const;
    void DrawMorph(skincore::TbsBitmap& frame, std::size_t index, bool restore) const;
    // The title's own images (normal, active, their fade on activation).
    bool TitleMorphs() const noexcept;
    bool TitleThroughImage(bool active) const noexcept;
    void DrawTitleImage(skincore::TbsBitmap& frame, const std::u16string& title, bool active, int quickButtons,
                        int quickImageWidth) const;
    void MakeTitleImage(skincore::TbsBitmap& image, const std::u16string& title, bool active, int quickButtons,
                        int quickImageWidth, bool inactiveEffect) const;
    skinframe::TitlePlacement PlaceTitle(void* dc, const std::u16string& title, const cl::TPoint& origin,
                                         int quickButtons, int quickImageWidth) const;
    bool RenderInActive() const noexcept;
    // The std button's images with their masks, made on first use.
    const skincore::TbsBitmap* AlphaImageOf(std::size_t index, skinframe::ButtonImage image) const;
    mutable std::map<std::pair<std::size_t, int>, std::unique_ptr<skincore::TbsBitmap>> alphaImages_;
    void DrawTitleTextAlpha(skincore::TbsBitmap& band, const skinframe::TitlePlacement& place, bool active) const;
    skinmodel::MorphStepper titleMorph_;
    bool titleActive_ = false;
    bool titleShown_ = false; // the title showed a look since the skin came
    bool onLayeredBand_ = false; // the last layout was the full border's band
    // Every object's element, same order (nullptr for the default buttons).
    std::vector<const skincore::TbsDataSkinObject*> data_;
    std::unique_ptr<CaptionGlow> glow_; // made on the first glow
    void ShowGlow(int index);
    void HideGlow(int index) noexcept;
    bool showIcon_ = false;
    skinframe::IconSizing IconSizingNow() const noexcept;
    void DrawIconAt(skincore::TbsBitmap& target, const cl::TRect& place, bool keyed) const;
    int hot_ = -1;
    int pressed_ = -1;
    // The form's state at the last drawing: the hints of buttons that stand
    // for restoring follow it.
    mutable skinframe::RestoreStateInput formState_;
    std::vector<LinkedMenu> linked_; // same order as the objects
};

} // namespace skinforms
