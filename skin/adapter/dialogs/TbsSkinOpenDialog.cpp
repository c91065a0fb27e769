/*
 * Runs one open or save dialog from the component's fields. Execute copies them into a fresh form,
 * starts it in the folder StartFolder picks, runs it modally and copies the form's state back, so
 * the fields carry everything that outlives a call. The save dialog is the same code with
 * saveMode_ set.
 */
#include "skin/adapter/dialogs/TbsSkinOpenDialog.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/io/Paths.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/dialogs/FilePathRoutines.h"
#include "skin/adapter/dialogs/TbsOpenDlgForm.h"
#include "skin/adapter/dialogs/TbsSkinFilterComboBox.h"
#include "skin/adapter/dialogs/TbsSkinShellListView.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include <windows.h>

namespace skinadapter {

namespace {

cl::ustring DialogProgramFolder() {
    wchar_t path[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return cl::ExtractFilePath(cl::FromWide(path));
}

} // namespace

TbsSkinOpenDialog::TbsSkinOpenDialog(cl::TComponent* owner) : TbsSkinDialogComponent(owner) {}

// The folder of FileName, else InitialDir, else the program's own folder.
cl::ustring TbsSkinOpenDialog::StartFolder() const {
    const cl::ustring named = cl::ExtractFilePath(FileName);
    if (!named.empty() && IsExistingDirectory(named)) return named;
    if (!InitialDir.empty() && IsExistingDirectory(InitialDir)) return InitialDir;
    return DialogProgramFolder();
}

bool TbsSkinOpenDialog::Execute() {
    auto form = std::make_unique<TbsOpenDlgForm>(cl::Application, saveMode_, CtrlSkinData(), ToolButtonsTransparent);
    form->DefaultExt = DefaultExt;
    form->OverwritePrompt = OverwritePrompt;
    form->CheckFileExists = CheckFileExists;
    form->SetCaption(Title);
    form->BSF->SetSkinData(SkinData());
    form->FilterComboBox->SetFilter(Filter);
    // FilterIndex counts from 1 and the combo box from 0, so 1 selects item 0, and item 2 comes
    // back as 3 below. The filter goes in first because the index refers to its entries.
    form->FilterComboBox->SetItemIndex(FilterIndex - 1);
    form->SetClientSize(DialogWidth > 0 ? DialogWidth : 450, DialogHeight > 0 ? DialogHeight : 290);
    form->SetListStyle(ListViewStyle);
    form->Start(StartFolder(), cl::ExtractFileName(FileName));
    if (OnBeforeShowModal) OnBeforeShowModal(*form);
    const bool confirmed = form->ShowModal() == cl::mrOk;
    // Filter, size and view style are kept after a cancel too; FileName changes just on a
    // confirmed run. They are read here because the form is freed on return.
    FilterIndex = form->FilterComboBox->ItemIndex() + 1;
    DialogWidth = form->ClientWidth();
    DialogHeight = form->ClientHeight();
    ListViewStyle = form->FileList->ViewStyle();
    if (confirmed) FileName = form->FileName;
    return confirmed;
}

TbsSkinSaveDialog::TbsSkinSaveDialog(cl::TComponent* owner) : TbsSkinOpenDialog(owner) {
    Title = u"Save file";
    saveMode_ = true;
}

} // namespace skinadapter
