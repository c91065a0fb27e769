// TRadioButton: a radio button over BUTTON. Checking one unchecks the radio
// buttons beside it under the same parent; a click by the user checks it.
#pragma once

#include "classlib/gui/buttons/TButtonControl.h"
#include "classlib/gui/stdctrls/StdControlTypes.h"

namespace cl {

class TRadioButton : public TButtonControl {
    CL_CLASS(TRadioButton, TButtonControl)
public:
    explicit TRadioButton(TComponent* owner = nullptr);
    ~TRadioButton() override;

    bool Checked() override { return checked_; }
    void SetChecked(bool value) override;
    TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TAlignment value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void ButtonClicked() override;

private:
    bool checked_ = false;
    TAlignment alignment_ = taRightJustify;
};

} // namespace cl
