#include "skin/adapter/dialogs/TbsMessageForm.h"

#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include <windows.h>

namespace skinadapter {

TbsMessageForm::TbsMessageForm(cl::TComponent* owner, int x, int y) : cl::TForm(owner) {
    SetBorderStyle(cl::bsDialog);
    SetKeyPreview(true);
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
    if (HelpFile().empty()) return;
    const std::wstring file(HelpFile().begin(), HelpFile().end());
    ::WinHelpW(Handle(), file.c_str(), HELP_CONTEXT, static_cast<ULONG_PTR>(HelpContext()));
}

} // namespace skinadapter
