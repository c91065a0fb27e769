#include "skin/controls/edits/TbsSkinNumericEdit.h"

#include "classlib/text/FormatSettings.h"
#include "skin/controls/model/edits/NumberKeyFilter.h"

#include <windows.h>

namespace skincontrols {

TbsSkinNumericEdit::TbsSkinNumericEdit(cl::TComponent* owner) : TbsSkinEdit(owner) {
    value_.SetSeparator(cl::CurrentFormatSettings().DecimalSeparator);
    value_.OnChange = [this] {
        if (OnChange) OnChange(this);
    };
    ShowText();
    SetBounds(Left(), Top(), 120, 20);
}

void TbsSkinNumericEdit::ShowText() {
    if (Text() == value_.Text()) return;
    showing_ = true;
    SetText(value_.Text());
    showing_ = false;
}

void TbsSkinNumericEdit::SetValue(double value) {
    value_.SetValue(value);
    ShowText();
}

// Every text change but the control's own rewrites goes through the value
// rules, which fire OnChange.
void TbsSkinNumericEdit::Change() {
    if (showing_) return;
    value_.TextTyped(Text());
    ShowText();
}

bool TbsSkinNumericEdit::CharAllowed(char16_t key) {
    skinmodel::NumberKeyFilter filter;
    filter.Float = value_.Rules().ValueType == skinmodel::TbsValueType::vtFloat;
    filter.TypingAllowed = !ReadOnly();
    filter.Separator = value_.Rules().Separator;
    return filter.CharAllowed(key, Text());
}

void TbsSkinNumericEdit::KeyDown(WORD& key, cl::TShiftState shift) {
    TbsSkinEdit::KeyDown(key, shift);
    if (!supportUpDownKeys_) return;
    if (key == VK_UP) SetValue(Value() + increment_);
    if (key == VK_DOWN) SetValue(Value() - increment_);
}

void TbsSkinNumericEdit::KeyPress(char16_t& key) {
    if (!CharAllowed(key)) {
        key = 0;
        ::MessageBeep(0);
    }
    TbsSkinEdit::KeyPress(key);
}

// Leaving the field shows the value; in float mode the value takes the
// shown precision.
void TbsSkinNumericEdit::WndProc(cl::TMessage& m) {
    TbsSkinEdit::WndProc(m);
    if (m.Msg != WM_KILLFOCUS) return;
    value_.FocusLost();
    ShowText();
}

} // namespace skincontrols
