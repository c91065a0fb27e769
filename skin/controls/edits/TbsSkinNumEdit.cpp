/*
 * Sorts the input before TbsCustomEdit sees it: Up, Down and the wheel end here as events, and
 * other keys go on to the base class. A typed character is judged by a filter built anew from
 * Float, editorEnabled_ and the current decimal separator, so a change to one of these counts from
 * the next key.
 */
#include "skin/controls/edits/TbsSkinNumEdit.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/text/FormatSettings.h"
#include "skin/controls/edits/RefusalBeep.h"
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
    // The key is spent before the step, whose handler may free the edit.
    if (key == VK_UP) {
        key = 0;
        cl::CallOutLast(OnUpClick, this);
        return;
    }
    if (key == VK_DOWN) {
        key = 0;
        cl::CallOutLast(OnDownClick, this);
        return;
    }
    TbsCustomEdit::KeyDown(key, shift);
}

void TbsSkinNumEdit::KeyPress(char16_t& key) {
    if (!CharAllowed(key)) {
        key = 0;
        RefusalBeep::Play();
    }
    if (key != 0) TbsCustomEdit::KeyPress(key);
}

// Turning the wheel away from the user steps down, toward the user up.
void TbsSkinNumEdit::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_MOUSEWHEEL) {
        // The signed wheel distance is the high word of WParam, so cut to 32 bits its sign becomes
        // the int's: 120 gives 0x00780000, above 0.
        const bool away = static_cast<int>(static_cast<std::uint32_t>(m.WParam)) > 0;
        cl::CallOutLast(away ? OnDownClick : OnUpClick, this);
        return;
    }
    TbsCustomEdit::WndProc(m);
}

} // namespace skincontrols
