// The caption buttons of a skinned form: one per button element of the skin,
// in the skin's order, each with its portable caption object (kind, command,
// where it lies, shown or not) and its element's pictures. The form lays them
// out through the frame model, draws them into its frame picture and tracks
// which one the mouse is over and which one is pressed.
#pragma once

#include "skin/controls/model/MorphStepper.h"
#include "skin/forms/frame/CaptionObjects.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skincore {
class TbsBitmap;
class TbsDataSkinButton;
class TbsDataSkinCaption;
class TbsSkinData;
class TbsSkinPicture;
} // namespace skincore

namespace skinforms {

class CaptionButtons {
public:
    // One object per button element of skin; without a skin the six
    // buttons of the default look.
    void Build(const skincore::TbsSkinData* skin);
    void Clear() noexcept;

    void UpdateStates(const skinframe::ButtonStateRules& rules);
    void Layout(const skinframe::FormSkinFrame& skin, const skinframe::FrameGeometry& frame);
    // The default look's layout; answers the caption rectangle the buttons leave.
    cl::TRect LayoutDefault(const skinframe::FrameGeometry& frame);
    // Draws every visible button in its state into the composed frame.
    void Draw(skincore::TbsBitmap& frame, bool formActive) const;
    // The default look's buttons, drawn with line glyphs.
    void DrawDefault(void* dc) const;
    // The form's title in the skin's caption object, when the skin has one;
    // quick buttons at the caption's left move the title past them.
    void DrawTitle(skincore::TbsBitmap& frame, const std::u16string& title, bool formActive, int quickButtons = 0,
                   int quickImageWidth = 0) const;

    // The point of the window lies on the button: inside its rectangle and,
    // when its element has a mask picture, inside the mask.
    bool PointInShape(std::size_t index, cl::TPoint windowPoint) const noexcept;
    // The visible, enabled button at a point of the window; -1 for none.
    int ObjectAt(cl::TPoint windowPoint) const noexcept;
    const std::vector<skinframe::CaptionObject>& Objects() const noexcept { return objects_; }

    // Mouse state: the button under the mouse and the one pressed (-1: none).
    int Hot() const noexcept { return hot_; }
    int Pressed() const noexcept { return pressed_; }
    // true when the state changed and the frame needs painting.
    bool SetHot(int index) noexcept;
    bool SetPressed(int index) noexcept;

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
    bool IsButton(std::size_t index) const noexcept;
    // The skin's pictures as skin bitmaps, made once per skin.
    skincore::TbsBitmap& BitmapOf(const skincore::TbsSkinPicture& picture) const;
    mutable std::map<const skincore::TbsSkinPicture*, std::unique_ptr<skincore::TbsBitmap>> bitmaps_;
    bool Morphs(std::size_t index) const noexcept;
    void StartMorph(int index) noexcept;
    void DrawMorph(skincore::TbsBitmap& frame, std::size_t index) const;
    int hot_ = -1;
    int pressed_ = -1;
};

} // namespace skinforms
