#include "skin/adapter/dialogs/TbsSkinOpenDialog.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/io/Paths.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/dialogs/FilePathRoutines.h"
#include "skin/adapter/dialogs/TbsOpenDlgForm.h"
#include "skin/adapter/dialogs/TbsSkinFilterComboBox.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/TbsBusinessSkinForm.h"

#include <windows.h>

namespace skinadapter {

namespace {

cl::ustring ProgramFolder() {
    wchar_t path[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return cl::ExtractFilePath(cl::FromWide(path));
}

} // namespace

TbsSkinOpenDialog::TbsSkinOpenDialog(cl::TComponent* owner) : cl::TComponent(owner) {}

TbsSkinOpenDialog::~TbsSkinOpenDialog() {
    SetSkinData(nullptr);
    SetCtrlSkinData(nullptr);
}

void TbsSkinOpenDialog::SetSkinData(skincore::TbsSkinData* value) {
    if (skinData_ && skinData_ != ctrlSkinData_) skinData_->RemoveFreeNotification(this);
    skinData_ = value;
    if (value) value->FreeNotification(this);
}

void TbsSkinOpenDialog::SetCtrlSkinData(skincore::TbsSkinData* value) {
    if (ctrlSkinData_ && ctrlSkinData_ != skinData_) ctrlSkinData_->RemoveFreeNotification(this);
    ctrlSkinData_ = value;
    if (value) value->FreeNotification(this);
}

void TbsSkinOpenDialog::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TComponent::Notification(component, operation);
    if (operation != cl::opRemove) return;
    if (component == skinData_) skinData_ = nullptr;
    if (component == ctrlSkinData_) ctrlSkinData_ = nullptr;
}

// The folder of FileName, else InitialDir, else the program's own folder.
cl::ustring TbsSkinOpenDialog::StartFolder() const {
    const cl::ustring named = cl::ExtractFilePath(FileName);
    if (!named.empty() && IsExistingDirectory(named)) return named;
    if (!InitialDir.empty() && IsExistingDirectory(InitialDir)) return InitialDir;
    return ProgramFolder();
}

bool TbsSkinOpenDialog::Execute() {
    auto form = std::make_unique<TbsOpenDlgForm>(cl::Application, saveMode_, ctrlSkinData_, ToolButtonsTransparent);
    form->DefaultExt = DefaultExt;
    form->OverwritePrompt = OverwritePrompt;
    form->CheckFileExists = CheckFileExists;
    form->SetCaption(Title);
    form->BSF->SetSkinData(skinData_);
    form->FilterComboBox->SetFilter(Filter);
    form->FilterComboBox->SetItemIndex(FilterIndex - 1);
    form->SetClientSize(DialogWidth > 0 ? DialogWidth : 450, DialogHeight > 0 ? DialogHeight : 290);
    form->Start(StartFolder(), cl::ExtractFileName(FileName));
    if (OnBeforeShowModal) OnBeforeShowModal(*form);
    const bool confirmed = form->ShowModal() == cl::mrOk;
    FilterIndex = form->FilterComboBox->ItemIndex() + 1;
    DialogWidth = form->ClientWidth();
    DialogHeight = form->ClientHeight();
    if (confirmed) FileName = form->FileName;
    return confirmed;
}

TbsSkinSaveDialog::TbsSkinSaveDialog(cl::TComponent* owner) : TbsSkinOpenDialog(owner) {
    Title = u"Save file";
    saveMode_ = true;
}

} // namespace skinadapter
