// The skinned check box and radio button: three states with an optional
// grayed step on click, radio groups among one parent's children, and two
// looks: flat (the parent's picture shows around the mark and the text) and
// framed (the whole element, fading between its normal and hot pictures).
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "skin/controls/base/control/TbsSkinCustomControl.h"
#include "skin/controls/base/faces/ButtonMorph.h"
#include "skin/controls/model/checks/CheckRadioState.h"

#include <memory>
#include <optional>

#include <functional>

namespace cl {
class TCustomImageList;
}

namespace cl {
class TBasicAction;
class TControlActionLink;
} // namespace cl

namespace skincontrols {

class TbsSkinCheckRadioBox : public TbsSkinCustomControl {
    CL_CLASS(TbsSkinCheckRadioBox, TbsSkinCustomControl)
public:
    explicit TbsSkinCheckRadioBox(cl::TComponent* owner = nullptr);
    ~TbsSkinCheckRadioBox() override;

    bool Radio() const noexcept { return state_.Radio(); }
    // Also picks the element ("radiobox" or "checkbox") and a group (1 or 0).
    void SetRadio(bool value);
    int GroupIndex() const noexcept { return groupIndex_; }
    void SetGroupIndex(int value) noexcept { groupIndex_ = value; }
    bool AllowGrayed() const noexcept { return state_.AllowGrayed(); }
    void SetAllowGrayed(bool value);
    bool Flat() const noexcept { return flat_; }
    void SetFlat(bool value);
    bool CanFocused() const noexcept { return canFocused_; }
    void SetCanFocused(bool value);
    // The flat look only: the text wraps at words, the image list's image
    // goes before the text, the text takes the element's colour.
    bool WordWrap() const noexcept { return wordWrap_; }
    void SetWordWrap(bool value);
    cl::TCustomImageList* Images() const noexcept { return images_; }
    void SetImages(cl::TCustomImageList* value);
    int ImageIndex() const noexcept { return imageIndex_; }
    void SetImageIndex(int value);
    bool UseSkinFontColor() const noexcept { return useSkinFontColor_; }
    void SetUseSkinFontColor(bool value);

    skinmodel::CheckState State() const noexcept { return state_.State(); }
    void SetState(skinmodel::CheckState value);
    bool Checked() const noexcept { return state_.Checked(); }
    // Every assignment repaints and may fire OnClick, also an unchanged one.
    void SetChecked(bool value);
    // The click action: a check box flips, a radio button only checks.
    virtual void Toggle();

    bool Hot() const noexcept { return state_.Hot(); }
    double MorphWeight() const noexcept { return morph_.Weight(); }
    bool Morphing() const noexcept { return morph_.Running(); }

    cl::EventHandler<void()> OnClick{u"OnClick"};

    void ChangeSkinData() override;
    // The linked action gives its caption, hint, enabled and checked state,
    // and a click (the class library's, on the mouse's release) executes it.
    // Not owned.
    cl::TBasicAction* Action() const noexcept;
    void SetAction(cl::TBasicAction* action);

    // The box's look with checked in place of its state, drawn on canvas
    // at (x, y); nothing for a framed box without an element.
    void PaintSkinTo(cl::TCanvas& canvas, int x, int y, bool checked);

    void WndProc(cl::TMessage& message) override;

protected:
    // A flat box shows its parent through itself: an erase gives nothing.
    bool PaintsWhenErased() const override { return !flat_; }
    void FocusChanged(bool focused) override;
    void EnabledChanged() override;
    void GetSkinData() override;
    void Paint() override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void CheckParentBackground() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    bool WantsRegion() const override { return !flat_; }
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void KeyUp(WORD& key, cl::TShiftState shift) override;

private:
    void Apply(const skinmodel::CheckOutcome& outcome);
    void UncheckGroup();
    bool LooksHot() const;
    bool FlatMarkLooksHot() const;
    bool CanMorph() const;
    void UpdateHotLook();
    // The box and every container up to its form show and are enabled.
    bool TakesInput() const;
    void CancelPress();
    void PaintFlat();
    void DrawFlat(skincore::TbsBitmap& picture);
    // The state drawn: the box's own, or the one PaintSkinTo shows.
    skinmodel::CheckState ShownState() const noexcept;
    void DrawFlatDefaultMark(cl::TCanvas& canvas, bool pointerOver);
    void DrawFramedState(skincore::TbsBitmap& target, const cl::TRect& stateRect, bool hot);
    // The check picture for the state; Lightened when the box is grayed and
    // the skin has no grayed picture, so the check picture stands in for it.
    struct CheckPictureChoice {
        cl::TRect Rect;
        bool Lightened = false;
    };
    CheckPictureChoice CheckPicture(bool pointerOver) const;
    void DrawCheckPicture(cl::TCanvas& canvas, const CheckPictureChoice& picture, int x, int y);
    void DrawText(cl::TCanvas& canvas, cl::TRect r);
    bool HasImage() const;
    // The image, text and focus frame of the flat look from x0 on.
    void DrawFlatContent(cl::TCanvas& canvas, int x0, int imageStep);

    skinmodel::CheckRadioState state_;
    ButtonMorph morph_;
    int groupIndex_ = 0;
    bool flat_ = true;
    std::optional<skinmodel::CheckState> shownState_;
    std::unique_ptr<cl::TControlActionLink> actionLink_;
    bool canFocused_ = true;
    bool wordWrap_ = false;
    bool useSkinFontColor_ = true;
    cl::TCustomImageList* images_ = nullptr; // not owned
    int imageIndex_ = 0;

    // From the element.
    bool elementMorphing_ = false;
    skincore::TbsMorphKind morphKind_ = skincore::mkDefault;
    cl::TRect skinRect_, activeSkinRect_, checkImageArea_, textArea_;
    cl::TRect checkImageRect_, unCheckImageRect_, activeCheckImageRect_, activeUnCheckImageRect_;
    cl::TRect unEnabledCheckImageRect_, unEnabledUnCheckImageRect_, grayedCheckImageRect_, activeGrayedCheckImageRect_;
    cl::ustring fontName_ = u"Arial";
    cl::TFontStyles fontStyle_;
    int fontHeight_ = 12;
    cl::TColor fontColor_ = 0, activeFontColor_ = 0, frameFontColor_ = 0, unEnabledFontColor_ = 0;
};

} // namespace skincontrols
