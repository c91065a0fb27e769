// The caption objects of a skinned form: one record per object of the skin,
// in the skin's order (without a skin, the six buttons of the default look).
// A record holds the object's portable state (kind, command, where it lies,
// shown or not), its element and what the form keeps for it between paints:
// an animated object's frames, a button's fade, its linked menu, its images
// for the full border's band. The form lays the objects out through the frame
// model, draws them into its frame picture and tracks which one the mouse is
// over and which one is pressed. The caption title is a class of its own.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "skin/controls/model/MorphStepper.h"
#include "skin/forms/form/caption/CaptionTitleObject.h"
#include "skin/forms/form/caption/SkinPictureBitmaps.h"
#include "skin/forms/frame/caption/AnimateObjectFrames.h"
#include "skin/forms/frame/caption/CaptionObjects.h"
#include "skin/forms/frame/layer/LayerCaption.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <windows.h>

namespace cl {
class TComponent;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsDataSkinAnimate;
class TbsDataSkinButton;
class TbsDataSkinCaption;
class TbsDataSkinObject;
class TbsDataSkinStdButton;
class TbsSkinData;
class TbsSkinPicture;
} // namespace skincore

namespace skinforms {

class CaptionGlow;
class TbsSkinPopupMenu;

class CaptionButtons {
public:
    CaptionButtons();
    ~CaptionButtons();
    CaptionButtons(const CaptionButtons&) = delete;
    CaptionButtons& operator=(const CaptionButtons&) = delete;

    // One object per caption object element of the skin; without a skin the
    // six buttons of the default look.
    void Build(const skincore::TbsSkinData* skin);
    void Clear() noexcept;
    bool Empty() const noexcept { return records_.empty(); }

    void UpdateStates(const skinframe::ButtonStateRules& rules);
    void Layout(const skinframe::FormSkinFrame& skin, const skinframe::FrameGeometry& frame);
    // The caption band of a full layered border: the objects in the top
    // strip's coordinates.
    void LayoutInLayerBand(const skinframe::LayerCaptionInput& input);
    // The default look's layout; answers the caption rectangle the buttons leave.
    cl::TRect LayoutDefault(const skinframe::FrameGeometry& frame);
    // Draws every visible object in its state into the composed frame; a
    // button that stands for undoing the form's state shows its restore images.
    // A user object's paint handler may free the component or change its skin:
    // answers false, having stopped there, when the buttons went with it.
    [[nodiscard]] bool Draw(skincore::TbsBitmap& frame, bool formActive,
                            const skinframe::RestoreStateInput& formState = {}) const;
    // The default look's buttons: flat faces that follow the mouse, each
    // with its command's glyph (the restore glyph on a button that would
    // undo the form's state).
    void DrawDefault(HDC dc, const skinframe::RestoreStateInput& formState) const;
    // The caption band of a full layered border (band: its 32-bit picture):
    // the standard buttons from their images with alpha masks (the
    // system-menu button as the form's icon in icon mode); other objects
    // are not drawn there.
    void DrawAlpha(skincore::TbsBitmap& band, bool formActive,
                   const skinframe::RestoreStateInput& formState = {}) const;
    // The user object of the name painted by the application into dc (the
    // window's DC, window coordinates); false when no user object has it.
    bool DrawUserObject(const std::u16string& idName, HDC dc) const;

    // Draws a user object: the application paints it into dc (the frame's top
    // strip, window coordinates) at its rectangle.
    cl::EventHandler<void(const std::u16string& idName, HDC dc, const cl::TRect& rect)> OnPaintUser{u"OnPaintUser"};

    // The form's title in the skin's first caption object.
    CaptionTitleObject& Title() noexcept { return title_; }
    const CaptionTitleObject& Title() const noexcept { return title_; }

    // The animated objects in button style play forwards while the mouse is
    // on them and back when it leaves; true while any of them runs.
    bool ObjectsAnimating() const noexcept;
    // One tick of the animation timer for the title's activation and the
    // animated objects: whether it keeps running; repaint is set when a new
    // frame is to be shown.
    bool TickAnimation(bool& repaint) noexcept;

    // The visible, enabled object at a point of the window that is not the
    // title: inside its rectangle and, when its element has a mask picture,
    // inside the mask; -1 for none.
    int ObjectAt(cl::TPoint windowPoint) const noexcept;
    // The objects' portable states, in the list's order.
    auto Objects() const noexcept;

    // Mouse state: the object under the mouse and the one pressed (-1: none).
    int Hot() const noexcept { return hot_; }
    int Pressed() const noexcept { return pressed_; }
    // true when the state changed and the frame needs painting. The hints of
    // the object left and of the one entered go and come.
    bool SetHot(int index);
    bool SetPressed(int index) noexcept;
    // The object whose dropped menu is open (-1: none). An animated one shows
    // its pressed image (else its last frame) and keeps its frames while the
    // mouse comes and goes; when the menu closes it plays them back down from
    // the last.
    int MenuOpen() const noexcept { return menuOpen_; }
    void SetMenuOpen(int index) noexcept { menuOpen_ = index; }
    void MenuClosed() noexcept;

    // The hint of the object the mouse entered; an empty one when it left an
    // object that had a hint.
    cl::EventHandler<void(const std::u16string& hint)> OnObjectHint{u"OnObjectHint"};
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
    // The form's icon (nullptr: none).
    std::function<HICON()> FormIcon;

    // The screen point the objects' rectangles start from (the window's or
    // the full border band's top-left); without it no object glows.
    std::function<cl::TPoint()> ScreenOrigin;
    // The glow of the object under the mouse goes (before a command changes
    // the window, and when a skin goes).
    void HideGlows() noexcept;
    const CaptionGlow* Glow() const noexcept { return glow_.get(); }

    // The fade of a morphing button between its normal and hot images, and
    // the title's between its inactive and active ones: 0 to 1 in five steps,
    // one per tick. True while any fade runs.
    bool Morphing() const noexcept;
    bool TickMorph() noexcept;
    double MorphWeight(int index) const noexcept;

private:
    struct Record;
    // How a kind of object draws itself into the frame's top strip or into
    // the full border's band.
    using DrawFunction = void (CaptionButtons::*)(skincore::TbsBitmap& target, const Record& record,
                                                  bool formActive) const;
    static constexpr std::size_t kButtonImages = 8; // the kinds of skinframe::ButtonImage

    // One caption object.
    struct Record {
        skinframe::CaptionObject Object;
        // The element it was made from; nullptr for the default look's buttons.
        const skincore::TbsDataSkinObject* Element = nullptr; // not owned
        // The element as a button's or an animated object's, when it is one.
        const skincore::TbsDataSkinButton* Button = nullptr; // not owned
        const skincore::TbsDataSkinAnimate* Animate = nullptr; // not owned
        // The element as the title's, on the one record that shows the title.
        const skincore::TbsDataSkinCaption* Caption = nullptr; // not owned
        std::optional<skinframe::AnimateObjectFrames> Frames;
        skinmodel::MorphStepper Morph; // towards the hot image
        LinkedMenu Menu;
        // A standard button's images with their masks for the band, by
        // skinframe::ButtonImage, made on first use.
        mutable std::array<std::unique_ptr<skincore::TbsBitmap>, kButtonImages> BandImages;
        // nullptr: it shows no picture there (the title draws itself).
        DrawFunction Draw = nullptr;
        DrawFunction DrawInBand = nullptr;
    };

    // --- one add-function per kind of object, behind the switch of Add
    void Add(const skincore::TbsDataSkinObject& element);
    void AddStdButton(const skincore::TbsDataSkinStdButton& element);
    void AddButton(const skincore::TbsDataSkinButton& element);
    void AddCaption(const skincore::TbsDataSkinCaption& element);
    void AddAnimate(const skincore::TbsDataSkinAnimate& element);
    void AddUserObject(const skincore::TbsDataSkinObject& element);
    void AddDefaultButtons();
    Record& AddRecord(skinframe::CaptionObjectKind kind, const skincore::TbsDataSkinObject& element);
    void BindTitle();
    std::vector<skinframe::CaptionObject*> List();

    // --- the looks the kinds draw with
    void DrawButton(skincore::TbsBitmap& frame, const Record& record, bool formActive) const;
    skinframe::ButtonDrawState StateOf(const Record& r, bool formActive) const;
    void DrawButtonInBand(skincore::TbsBitmap& band, const Record& record, bool formActive) const;
    void DrawAnimate(skincore::TbsBitmap& frame, const Record& record, bool formActive) const;
    void DrawUser(skincore::TbsBitmap& frame, const Record& record, bool formActive) const;
    // The picture and rectangle of one of a button's images.
    struct ImageSource {
        const skincore::TbsSkinPicture* Picture = nullptr;
        cl::TRect Rect;
    };
    ImageSource SourceOf(const Record& record, skinframe::ButtonImage image) const;
    void DrawMorph(skincore::TbsBitmap& frame, const Record& record, bool restore) const;
    const skincore::TbsBitmap* BandImageOf(const Record& record, skinframe::ButtonImage image) const;
    bool IconMode(const Record& record) const noexcept;
    skinframe::IconSizing IconSizingNow() const noexcept;
    void DrawIconAt(skincore::TbsBitmap& target, const cl::TRect& place, bool keyed) const;

    // --- the mouse
    int IndexOf(const Record& record) const noexcept { return static_cast<int>(&record - records_.data()); }
    const Record* RecordAt(int index) const noexcept;
    Record* RecordAt(int index) noexcept;
    bool PointInShape(const Record& record, cl::TPoint windowPoint) const noexcept;
    bool Morphs(const Record& record) const noexcept;
    void StartMorph(int index) noexcept;
    void ShowGlow(int index);
    void HideGlow(int index) noexcept;

    const skincore::TbsSkinData* skin_ = nullptr; // not owned
    std::vector<Record> records_;
    mutable SkinPictureBitmaps pictures_; // a cache: drawing fills it
    CaptionTitleObject title_{pictures_};
    std::unique_ptr<CaptionGlow> glow_; // made on the first glow
    bool showIcon_ = false;
    int hot_ = -1;
    int pressed_ = -1;
    int menuOpen_ = -1;
    // The form's state at the last drawing: the hints of buttons that stand
    // for restoring follow it.
    mutable skinframe::RestoreStateInput formState_;
    // Ends when the buttons go: a hint's handler may free the component.
    cl::LifeMark life_;
};

inline auto CaptionButtons::Objects() const noexcept {
    return records_ | std::views::transform(&Record::Object);
}

} // namespace skinforms
