#include "skin/controls/model/edits/NumericEditValue.h"

#include "classlib/core/components/CallOut.h"

namespace skinmodel {

// The edit reports a change only when the text differs. The control sets its
// own text with its checks off, so this is never parsed back.
bool NumericEditValue::SetText(cl::ustring text) {
    if (text == text_) return true;
    text_ = std::move(text);
    return cl::CallOut(cl::Survival{&life_}, OnChange);
}

void NumericEditValue::SetValue(double value) {
    value_ = rules_.CheckValue(value);
    (void)SetText(rules_.Format(value_));
}

void NumericEditValue::TextTyped(cl::ustring_view text) {
    text_ = cl::ustring(text);
    if (rules_.IsNumText(text_)) {
        if (const std::optional<double> typed = rules_.Parse(text_)) {
            const double checked = rules_.CheckValue(*typed);
            if (checked != value_) value_ = checked;
            // The control's own rewrite is no change of its own.
            if (rules_.NeedsRewrite(*typed, checked))
                text_ = rules_.Format(rules_.ValueType == TbsValueType::vtFloat ? checked : value_);
        }
    }
    cl::CallOutLast(OnChange);
}

void NumericEditValue::FocusLost() {
    // The handler may free the edit that owns this value.
    if (!SetText(rules_.Format(value_))) return;
    if (rules_.ValueType != TbsValueType::vtFloat) return;
    const std::optional<double> shown = rules_.Parse(text_);
    if (shown && *shown != value_) {
        value_ = *shown;
        cl::CallOutLast(OnChange);
    }
}

} // namespace skinmodel
