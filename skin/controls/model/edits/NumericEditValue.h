// The value of a numeric edit, which lives in the edit's own text: what typing,
// SetValue and leaving the field do to the text and the value, and when OnChange
// fires (on every text change but the control's own rewrites). The control owns
// this model and shows Text().
#pragma once

#include "skin/controls/model/edits/NumberRules.h"

#include "classlib/core/Types.h"
#include "classlib/core/components/CallOut.h"

#include <functional>

namespace skinmodel {

class NumericEditValue {
public:
    cl::EventHandler<void()> OnChange{u"OnChange"};

    const NumberRules& Rules() const noexcept { return rules_; }
    double Value() const noexcept { return value_; }
    const cl::ustring& Text() const noexcept { return text_; }

    // Clamps and shows the value; the text change fires OnChange.
    void SetValue(double value);
    // These only store: the value is checked at the next typing or SetValue.
    void SetMinValue(double value) noexcept { rules_.MinValue = value; }
    void SetMaxValue(double value) noexcept { rules_.MaxValue = value; }
    void SetValueType(TbsValueType kind) noexcept { rules_.ValueType = kind; }
    void SetDecimal(int value) noexcept { rules_.Decimal = value; }
    void SetSeparator(char16_t value) noexcept { rules_.Separator = value; }

    // The edit's text became text by typing or pasting.
    void TextTyped(cl::ustring_view text);
    // Leaving the field shows the value; in float mode the value then takes
    // the shown precision.
    void FocusLost();

private:
    // A text change from outside the change handling; false when the change
    // handler freed this value's owner.
    [[nodiscard]] bool SetText(cl::ustring text);

    NumberRules rules_;
    double value_ = 0;
    cl::ustring text_ = u"0";
    cl::LifeMark life_;
};

} // namespace skinmodel
