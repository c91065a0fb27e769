#include "skin/controls/model/edits/SpinEditValue.h"

#include "classlib/text/Numbers.h"

namespace skinmodel {

SpinEditValue::SpinEditValue() = default;

void SpinEditValue::Change() {
    stopCheck_ = true;
    if (OnChange) OnChange();
    stopCheck_ = false;
}

void SpinEditValue::ShowValue(double value) {
    const bool saved = stopCheck_;
    stopCheck_ = true;
    text_ = rules_.Format(value);
    stopCheck_ = saved;
}

void SpinEditValue::SetValue(double value) {
    value_ = rules_.CheckValue(value);
    const bool insideChange = stopCheck_;
    stopCheck_ = true;
    text_ = rules_.Format(value_);
    // Cleared also for a nested call: the control does the same.
    stopCheck_ = false;
    if (!insideChange) Change();
}

void SpinEditValue::SimpleSetValue(double value) {
    value_ = rules_.CheckValue(value);
    ShowValue(value_);
}

void SpinEditValue::SetMinValue(double value) {
    rules_.MinValue = value;
    if (value_ < rules_.MinValue) SetValue(rules_.MinValue);
}

void SpinEditValue::SetMaxValue(double value) {
    rules_.MaxValue = value;
    if (rules_.MaxValue < value_) SetValue(rules_.MaxValue);
}

void SpinEditValue::SetValueKind(ValueKind kind) noexcept {
    if (kind == rules_.Kind) return;
    rules_.Kind = kind;
    if (kind != ValueKind::Integer) return;
    increment_ = cl::RoundHalfEven(increment_);
    if (increment_ == 0) increment_ = 1;
}

void SpinEditValue::TextTyped(cl::ustring_view text) {
    text_ = cl::ustring(text);
    if (stopCheck_ || !rules_.IsNumText(text_)) return;
    const std::optional<double> typed = rules_.Parse(text_);
    if (!typed) return;
    const double checked = rules_.CheckValue(*typed);
    if (checked != value_) {
        value_ = checked;
        Change();
    }
    if (rules_.NeedsRewrite(*typed, checked)) ShowValue(rules_.Kind == ValueKind::Float ? checked : value_);
}

void SpinEditValue::EditExit() {
    ShowValue(value_);
}

} // namespace skinmodel
