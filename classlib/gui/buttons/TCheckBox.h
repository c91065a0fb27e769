// TCheckBox: a check box over BUTTON. The state is ours: a click by the user
// moves it on (unchecked, checked, and grayed when AllowGrayed) and fires
// OnClick, as a change from code does.
#pragma once

#include "classlib/gui/buttons/TButtonControl.h"
#include "classlib/gui/stdctrls/StdControlTypes.h"

namespace cl {

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
using enum TCheckBoxState;

class TCheckBox : public TButtonControl {
    CL_CLASS(TCheckBox, TButtonControl)
public:
    explicit TCheckBox(TComponent* owner = nullptr);
    ~TCheckBox() override;

    bool Checked() override { return state_ == cbChecked; }
    void SetChecked(bool value) override { SetState(value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const noexcept { return state_; }
    void SetState(TCheckBoxState value);
    bool AllowGrayed() const noexcept { return allowGrayed_; }
    void SetAllowGrayed(bool value) noexcept { allowGrayed_ = value; }
    // The side of the box the caption sits on: taRightJustify puts it right of the box.
    TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TAlignment value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void ButtonClicked() override;

private:
    TCheckBoxState state_ = cbUnchecked;
    bool allowGrayed_ = false;
    TAlignment alignment_ = taRightJustify;
};

} // namespace cl
