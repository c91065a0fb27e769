// The skinned edit restricted to numbers: its value lives in its text, held
// as a float shown as an integer or with a fixed number of decimals,
// optionally within limits, and stepped by the Up and Down keys on request.
#pragma once

#include "skin/controls/edits/TbsSkinEdit.h"
#include "skin/controls/model/edits/NumericEditValue.h"

namespace skincontrols {

class TbsSkinNumericEdit : public TbsSkinEdit {
    CL_CLASS(TbsSkinNumericEdit, TbsSkinEdit)
public:
    explicit TbsSkinNumericEdit(cl::TComponent* owner = nullptr);

    double Value() const noexcept { return value_.Value(); }
    void SetValue(double value);
    // These only store: the value is checked at the next typing or SetValue.
    void SetMinValue(double value) noexcept { value_.SetMinValue(value); }
    void SetMaxValue(double value) noexcept { value_.SetMaxValue(value); }
    void SetValueType(skinmodel::TbsValueType kind) noexcept { value_.SetValueType(kind); }
    void SetDecimal(int value) noexcept { value_.SetDecimal(value); }
    double Increment() const noexcept { return increment_; }
    void SetIncrement(double value) noexcept { increment_ = value; }
    bool SupportUpDownKeys() const noexcept { return supportUpDownKeys_; }
    void SetSupportUpDownKeys(bool value) noexcept { supportUpDownKeys_ = value; }

    bool CharAllowed(char16_t key);

    void WndProc(cl::TMessage& message) override;

protected:
    void Change() override;
    void KeyDown(WORD& key, cl::TShiftState shift) override;
    void KeyPress(char16_t& key) override;

private:
    // Shows the model's text without parsing it back.
    void ShowText();

    skinmodel::NumericEditValue value_;
    double increment_ = 1.0;
    bool supportUpDownKeys_ = false;
    bool showing_ = false;
};

} // namespace skincontrols
