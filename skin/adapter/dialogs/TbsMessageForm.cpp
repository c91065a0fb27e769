/*
 * Sets up the bare message window and answers its Help click and wheel. The wheel goes to the base
 * form first, and to the scrolling text only if left unhandled there. While TextView is null, it
 * stays unhandled.
 */
#include "skin/adapter/dialogs/TbsMessageForm.h"

#include "skin/adapter/dialogs/MessageTextBox.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include <windows.h>

namespace skinadapter {

TbsMessageForm::TbsMessageForm(cl::TComponent* owner, int x, int y) : cl::TForm(owner) {
    SetBorderStyle(cl::bsDialog);
    SetKeyPreview(true);
    // Only x decides: kMessageCentred (-10001) centres, while -10000 is still a real place,
    // whatever y holds.
    if (x < -10000) {
        SetPosition(cl::poScreenCenter);
    } else {
        SetLeft(x);
        SetTop(y);
    }
    BSF = new skinforms::TbsBusinessSkinForm(this);
    BSF->SetBorderIcons({false, false, false, false, false});
}

void TbsMessageForm::HelpButtonClick(cl::TObject*) {
    // Without a help file the click does nothing.
    if (HelpFile().empty()) return;
    const std::wstring file(HelpFile().begin(), HelpFile().end());
    ::WinHelpW(Handle(), file.c_str(), HELP_CONTEXT, static_cast<ULONG_PTR>(HelpContext()));
}

bool TbsMessageForm::DoMouseWheel(cl::TShiftState shift, int wheelDelta, cl::TPoint mousePos) {
    if (cl::TForm::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
    if (!TextView || !TextView->HandleAllocated()) return false;
    // As the wheel's own message, so that the view's skinned bar follows.
    ::SendMessageW(TextView->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(wheelDelta)),
                   MAKELPARAM(static_cast<WORD>(mousePos.X), static_cast<WORD>(mousePos.Y)));
    return true;
}

} // namespace skinadapter
