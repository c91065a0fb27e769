// The skinned spin edit: a number field (an inner number edit) with an up
// and a down button that step its value, repeating while held. The value
// rules are the shared spin-edit model. With a "spinedit" element the frame,
// the text area behind the transparent inner edit and the buttons' states come
// from the skin; at a size of its own the frame stretches and the buttons are
// composed from the skin's edit, combo or resize button.
#pragma once

#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/base/control/TbsSkinCustomControl.h"
#include "skin/controls/base/presses/HeldButtonPair.h"
#include "skin/controls/base/presses/HeldControlReach.h"
#include "skin/controls/edits/TbsSkinNumEdit.h"
#include "skin/controls/model/edits/SpinEditValue.h"

#include <array>

namespace skincore {
class TbsDataSkinSpinEditControl;
}

namespace skincontrols {

class TbsSkinSpinEdit : public TbsSkinCustomControl {
    CL_CLASS(TbsSkinSpinEdit, TbsSkinCustomControl)
public:
    explicit TbsSkinSpinEdit(cl::TComponent* owner = nullptr);
    ~TbsSkinSpinEdit() override;

    cl::TNotifyEvent OnChange{u"OnChange"};
    // After a click on a button, or the edit's arrow key or wheel, stepped;
    // not for the steps of a held button's repeat.
    cl::TNotifyEvent OnUpButtonClick{u"OnUpButtonClick"};
    cl::TNotifyEvent OnDownButtonClick{u"OnDownButtonClick"};
    // The edit's keys and focus, with the spin edit as sender.
    cl::TKeyEvent OnEditKeyDown{u"OnEditKeyDown"};
    cl::TKeyPressEvent OnEditKeyPress{u"OnEditKeyPress"};
    cl::TKeyEvent OnEditKeyUp{u"OnEditKeyUp"};
    cl::TNotifyEvent OnEditEnter{u"OnEditEnter"};
    cl::TNotifyEvent OnEditExit{u"OnEditExit"};

    double Value() const noexcept { return value_.Value(); }
    void SetValue(double value);
    void SetMinValue(double value);
    void SetMaxValue(double value);
    void SetIncrement(double value) noexcept { value_.SetIncrement(value); }
    void SetValueType(skinmodel::TbsValueType kind);
    // Decimals shown in float mode, at the next value shown.
    void SetDecimal(int value) noexcept { value_.SetDecimal(value); }
    // The edit's; none once a handler of the edit's events released it.
    int MaxLength() const noexcept { return edit_ != nullptr ? edit_->MaxLength() : 0; }
    void SetMaxLength(int value) {
        if (edit_ != nullptr) edit_->SetMaxLength(value);
    }
    bool EditorEnabled() const noexcept { return edit_ != nullptr && edit_->EditorEnabled(); }
    void SetEditorEnabled(bool value) noexcept {
        if (edit_ != nullptr) edit_->SetEditorEnabled(value);
    }
    // The inner edit, until a handler of its events releases it.
    TbsSkinNumEdit& Edit() noexcept { return *edit_; }
    // The control's look with text in its edit's place, drawn on canvas at
    // (x, y).
    void PaintSkinTo(cl::TCanvas& canvas, int x, int y, const cl::ustring& text);
    // On: the element's own height and button rectangles; off: any size.
    bool UseSkinSize() const noexcept { return useSkinSize_; }
    void SetUseSkinSize(bool value);
    // The edit's colour without an element; with one the edit shows the
    // skin's picture through.
    cl::TColor DefaultColor() const noexcept { return defaultColor_; }
    void SetDefaultColor(cl::TColor value);
    // The element drawn from; none for the default look.
    const skincore::TbsDataSkinSpinEditControl* Element() const;
    void ChangeSkinData() override;
    // Also no skin, or a skin freed while shown, gives the default look at once.
    void SetSkinData(skincore::TbsSkinData* value) override;
    // Button 0 (up) and 1 (down) in client coordinates.
    cl::TRect ButtonRect(int index) const noexcept { return rects_[index]; }

    void WndProc(cl::TMessage& message) override;

protected:
    bool PaintsWhenErased() const override { return true; }
    void EnabledChanged() override;
    void VisibleChanging() override;
    void GetSkinData() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void MouseEnter() override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseLeave() override;

private:
    void CalcRects();
    void CalcSkinRects(const skincore::TbsDataSkinSpinEditControl& e);
    void PlaceEdit(const cl::TRect& area);
    // Mouse over the control or its edit, or the edit focused, with an active
    // picture to show.
    bool Active() const;
    void ApplyEditFont();
    void ApplyFontColor();
    void SetMouseIn(bool value);
    void DrawSkinButtons(skincore::TbsBitmap& target, const skincore::TbsDataSkinSpinEditControl& e);
    void DrawStretchedButtons(skincore::TbsBitmap& target);
    void ShowText();
    void EditChanged();
    // False when OnChange freed the control.
    [[nodiscard]] bool Step(int button);
    // A step by a click or the edit's keys: the button's event follows.
    void ClickStep(int button);
    void ArrowClicked(int button);
    void RepeatStep(int button);
    int ButtonAt(int x, int y) const noexcept;

    skinmodel::SpinEditValue value_;
    // A child, owned by this control; null once a handler released it.
    TbsSkinNumEdit* edit_ = nullptr;
    std::array<cl::TRect, 2> rects_{};
    HeldButtonPair held_;
    HeldControlReach reach_;
    bool showing_ = false;
    bool useSkinSize_ = true;
    cl::TColor defaultColor_ = cl::clWindow;
    bool mouseIn_ = false;
    bool editFocused_ = false;
    SkinElementBinding stretchButton_;
};

} // namespace skincontrols
