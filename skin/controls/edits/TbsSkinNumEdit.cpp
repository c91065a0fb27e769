#include "skin/controls/edits/TbsSkinNumEdit.h"

#include "classlib/text/FormatSettings.h"
#include "skin/controls/model/edits/NumberKeyFilter.h"

#include <windows.h>

#include <cstdint>

namespace skincontrols {

TbsSkinNumEdit::TbsSkinNumEdit(cl::TComponent* owner) : TbsCustomEdit(owner) {}

bool TbsSkinNumEdit::CharAllowed(char16_t key) {
    skinmodel::NumberKeyFilter filter;
    filter.Float = Float;
    filter.TypingAllowed = editorEnabled_;
    filter.Separator = cl::CurrentFormatSettings().DecimalSeparator;
    return filter.CharAllowed(key, Text());
}

void TbsSkinNumEdit::KeyDown(WORD& key, cl::TShiftState shift) {
    if (key == VK_UP) {
        if (OnUpClick) OnUpClick(this);
        key = 0;
        return;
    }
    if (key == VK_DOWN) {
        if (OnDownClick) OnDownClick(this);
        key = 0;
        return;
    }
    TbsCustomEdit::KeyDown(key, shift);
}

void TbsSkinNumEdit::KeyPress(char16_t& key) {
    if (!CharAllowed(key)) {
        key = 0;
        ::MessageBeep(0);
    }
    if (key != 0) TbsCustomEdit::KeyPress(key);
}

// Turning the wheel away from the user steps down, toward the user up.
void TbsSkinNumEdit::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_MOUSEWHEEL) {
        if (static_cast<int>(static_cast<std::uint32_t>(m.WParam)) > 0) {
            if (OnDownClick) OnDownClick(this);
        } else if (OnUpClick) {
            OnUpClick(this);
        }
        return;
    }
    TbsCustomEdit::WndProc(m);
}

} // namespace skincontrols
