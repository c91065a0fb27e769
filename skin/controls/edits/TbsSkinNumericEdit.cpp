#include "skin/controls/edits/TbsSkinNumericEdit.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/text/FormatSettings.h"
#include "skin/controls/edits/RefusalBeep.h"
#include "skin/controls/model/edits/NumberKeyFilter.h"

#include <windows.h>

namespace skincontrols {

TbsSkinNumericEdit::TbsSkinNumericEdit(cl::TComponent* owner) : TbsSkinEdit(owner) {
    value_.SetSeparator(cl::CurrentFormatSettings().DecimalSeparator);
    value_.OnChange = [this] { cl::CallOutLast(OnChange, this); };
    ShowText();
    SetBounds(Left(), Top(), 120, 20);
}

void TbsSkinNumericEdit::ShowText() {
    if (Text() == value_.Text()) return;
    showing_ = true;
    SetText(value_.Text());
    showing_ = false;
}

// Each value change fires OnChange, whose handler may free the edit.
void TbsSkinNumericEdit::SetValue(double value) {
    const cl::Survival alive{this};
    value_.SetValue(value);
    if (alive) ShowText();
}

// Every text change but the control's own rewrites goes through the value
// rules, which fire OnChange.
void TbsSkinNumericEdit::Change() {
    if (showing_) return;
    const cl::Survival alive{this};
    value_.TextTyped(Text());
    if (alive) ShowText();
}

bool TbsSkinNumericEdit::CharAllowed(char16_t key) {
    skinmodel::NumberKeyFilter filter;
    filter.Float = value_.Rules().ValueType == skinmodel::TbsValueType::vtFloat;
    filter.TypingAllowed = !ReadOnly();
    filter.Separator = value_.Rules().Separator;
    return filter.CharAllowed(key, Text());
}

void TbsSkinNumericEdit::KeyDown(WORD& key, cl::TShiftState shift) {
    const cl::Survival alive{this};
    TbsSkinEdit::KeyDown(key, shift);
    if (!alive || !supportUpDownKeys_) return;
    if (key == VK_UP)
        SetValue(Value() + increment_);
    else if (key == VK_DOWN)
        SetValue(Value() - increment_);
}

void TbsSkinNumericEdit::KeyPress(char16_t& key) {
    if (!CharAllowed(key)) {
        key = 0;
        RefusalBeep::Play();
    }
    TbsSkinEdit::KeyPress(key);
}

// Leaving the field shows the value; in float mode the value takes the
// shown precision.
void TbsSkinNumericEdit::WndProc(cl::TMessage& m) {
    const cl::Survival alive{this};
    TbsSkinEdit::WndProc(m);
    if (!alive || m.Msg != WM_KILLFOCUS) return;
    value_.FocusLost();
    if (alive) ShowText();
}

} // namespace skincontrols
