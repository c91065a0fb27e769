// The value of a spin edit and the text of its inner edit, kept in step: what
// typing, SetValue, the limits, the buttons and leaving the field do to both,
// and when OnChange fires. The control shows Text() and calls these; it owns
// this model.
#pragma once

#include "skin/controls/model/edits/NumberRules.h"

#include "classlib/core/Types.h"
#include "classlib/core/components/CallOut.h"

#include <functional>

namespace skinmodel {

class SpinEditValue {
public:
    cl::EventHandler<void()> OnChange{u"OnChange"};

    const NumberRules& Rules() const noexcept { return rules_; }
    double Value() const noexcept { return value_; }
    double Increment() const noexcept { return increment_; }
    // The inner edit's text.
    const cl::ustring& Text() const noexcept { return text_; }

    // Clamps, shows the value and fires OnChange once; a call made while
    // OnChange runs only shows it, so a handler never re-enters itself.
    void SetValue(double value);
    // Clamps and shows, without OnChange.
    void SimpleSetValue(double value);
    void SetMinValue(double value);
    void SetMaxValue(double value);
    // Integer mode takes a whole increment: the nearest one, at least 1.
    void SetValueType(TbsValueType kind) noexcept;
    void SetDecimal(int value) noexcept { rules_.Decimal = value; }
    void SetSeparator(char16_t value) noexcept { rules_.Separator = value; }
    void SetIncrement(double value) noexcept { increment_ = value; }

    // The inner edit's text became text by typing or pasting.
    void TextTyped(cl::ustring_view text);
    // The up and down buttons, keys and wheel.
    void StepUp() { SetValue(value_ + increment_); }
    void StepDown() { SetValue(value_ - increment_); }
    // Leaving the field shows the value as it stands, whatever was typed.
    void EditExit();

private:
    // False when the handler freed this value's owner.
    [[nodiscard]] bool Change();
    void ShowValue(double value);

    NumberRules rules_;
    double value_ = 0;
    double increment_ = 1.0;
    cl::ustring text_ = u"0";
    bool stopCheck_ = false;
    cl::LifeMark life_;
};

} // namespace skinmodel
