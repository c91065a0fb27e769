#include "skin/controls/model/edits/SpinEditValue.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/text/Numbers.h"

namespace skinmodel {

// The checks come back on only for a value that outlived the handler.
bool SpinEditValue::Change() {
    stopCheck_ = true;
    const cl::Survival alive{&life_};
    const auto checksBack = cl::MakeScopeGuard([this, &alive] {
        if (alive) stopCheck_ = false;
    });
    return cl::CallOut(alive, OnChange);
}

// The control writes the text with its checks off, so showing a value never
// parses it back.
void SpinEditValue::ShowValue(double value) {
    text_ = rules_.Format(value);
}

void SpinEditValue::SetValue(double value) {
    value_ = rules_.CheckValue(value);
    ShowValue(value_);
    // Inside OnChange the checks stay off for the rest of the handler, so a
    // second call from it does not re-enter it either.
    if (!stopCheck_) (void)Change();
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

void SpinEditValue::SetValueType(TbsValueType kind) noexcept {
    if (kind == rules_.ValueType) return;
    rules_.ValueType = kind;
    if (kind != TbsValueType::vtInteger) return;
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
        if (!Change()) return;
    }
    if (rules_.NeedsRewrite(*typed, checked)) ShowValue(rules_.ValueType == TbsValueType::vtFloat ? checked : value_);
}

void SpinEditValue::EditExit() {
    ShowValue(value_);
}

} // namespace skinmodel
