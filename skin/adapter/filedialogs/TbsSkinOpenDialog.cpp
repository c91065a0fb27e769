#include "skin/adapter/filedialogs/TbsSkinOpenDialog.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/io/Paths.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/dialogs/DialogOwnTexts.h"
#include "skin/adapter/filedialogs/TbsOpenDlgForm.h"
#include "skin/adapter/model/dialogs/DialogNameRules.h"
#include "skin/adapter/model/files/DialogPaths.h"
#include "skin/adapter/shell/FilePathRoutines.h"
#include "skin/adapter/shellcontrols/TbsSkinFilterComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinShellComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinShellListView.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/edits/TbsSkinEdit.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include <algorithm>
#include <cstdint>

#include <windows.h>

namespace skinadapter {

namespace {

cl::ustring DialogProgramFolder() {
    wchar_t path[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return cl::ExtractFilePath(cl::FromWide(path));
}

} // namespace

TbsSkinOpenDialog::TbsSkinOpenDialog(cl::TComponent* owner)
    : TbsSkinDialogComponent(owner), defaultFont_(std::make_unique<cl::TFont>()) {
    defaultFont_->SetName(u"Arial");
    defaultFont_->SetHeight(14);
    defaultFont_->SetStyle({});
}

TbsSkinOpenDialog::~TbsSkinOpenDialog() = default;

void TbsSkinOpenDialog::SetDefaultFont(const cl::TFont& font) {
    defaultFont_->Assign(font);
}

// The folder of FileName, else InitialDir, else the program's own folder.
// A folder longer than the shell can name is opened on the nearest folder
// above it that it can.
cl::ustring TbsSkinOpenDialog::StartFolder() const {
    const FolderTest exists = [](cl::ustring_view path) { return IsExistingDirectory(path); };
    for (const cl::ustring& asked : {cl::ExtractFilePath(fileName_), InitialDir}) {
        if (asked.empty() || !IsExistingDirectory(asked)) continue;
        const cl::ustring nearest = NearestOpenableFolder(asked, kMaxDialogPath, exists);
        if (!nearest.empty()) return nearest;
    }
    return DialogProgramFolder();
}

bool TbsSkinOpenDialog::Execute() {
    // A handler, or one the dialog's modal loop runs, may free or release
    // this component (or its owner): the dialog then answers as cancelled and
    // writes nothing back.
    const cl::Survival self{this};
    if (!cl::CallOut(self, OnShow, this) || Departing()) return false;
    cl::ustring refusal;
    bool confirmed = false;
    {
        const cl::ScopeGuard closed([this, &self] {
            if (!self) return;
            running_ = nullptr;
            cl::CallOutLast(OnClose, this);
        });
        confirmed = Run(self, refusal);
    }
    if (!refusal.empty()) throw cl::EInvalidFormOperation(refusal);
    return confirmed;
}

bool TbsSkinOpenDialog::Run(const cl::Survival& self, cl::ustring& refusal) {
    auto form = std::make_unique<TbsOpenDlgForm>(cl::Application, saveMode_, CtrlSkinData(), ToolButtonsTransparent,
                                                 ToolBarImageList);
    Prepare(*form);
    // The list's first folder was told to OnFolderChange, which may have freed
    // or released us.
    if (!self || Departing()) return false;
    // Or disabled the window, which then could take no answer: the call is
    // refused, saying why, with nothing shown and nothing written back.
    if (!form->Enabled()) {
        refusal = DialogText(DialogOwnText::WindowDisabled, CtrlSkinData());
        return false;
    }
    running_ = form.get();
    if (!cl::CallOut(self, OnBeforeShowModal, *form) || Departing()) return false;
    const bool confirmed = form->ShowModal() == cl::mrOk;
    if (!self || Departing()) return false;
    TakeResult(*form, confirmed);
    return confirmed;
}

void TbsSkinOpenDialog::SetFileName(cl::ustring value) {
    fileName_ = std::move(value);
    if (running_) running_->FileNameEdit->SetText(fileName_);
}

cl::ustring TbsSkinOpenDialog::GetSelectedFile() const {
    return running_ ? running_->FileList->SelectedFile() : cl::ustring();
}

void TbsSkinOpenDialog::Prepare(TbsOpenDlgForm& form) {
    form.DefaultExt = DefaultExt;
    form.OverwritePrompt = OverwritePrompt;
    form.CheckFileExists = CheckFileExists;
    // The window outlives a handler that frees this component: it then tells no one.
    if (OnFolderChange)
        form.OnFolderChange = [this, &form, self = cl::Survival{this}] {
            if (self) cl::CallOutLast(OnFolderChange, form);
        };
    form.SetCaption(Title);
    form.BSF->SetSkinData(SkinData());
    form.BSF->Fade().SetAlphaBlend(AlphaBlend);
    form.BSF->Fade().SetAlphaBlendAnimation(AlphaBlendAnimation);
    form.BSF->Fade().SetAlphaBlendValue(AlphaBlendValue);
    form.Constraints().SetMinWidth(std::max(0, DialogMinWidth));
    form.Constraints().SetMinHeight(std::max(0, DialogMinHeight));
    for (skincontrols::TbsSkinComboBox* box : {static_cast<skincontrols::TbsSkinComboBox*>(form.ShellBox),
                                               static_cast<skincontrols::TbsSkinComboBox*>(form.FilterComboBox)}) {
        box->SetAlphaBlend(CtrlAlphaBlend);
        box->SetAlphaBlendAnimation(CtrlAlphaBlendAnimation);
        box->SetAlphaBlendValue(static_cast<std::uint8_t>(std::clamp(CtrlAlphaBlendValue, 0, 255)));
    }
    form.OpenButton->SetDefaultFont(*defaultFont_);
    form.CancelButton->SetDefaultFont(*defaultFont_);
    form.ShellBox->SetDefaultFont(*defaultFont_);
    form.FileList->SetDefaultFont(*defaultFont_);
    form.FileList->SetHeaderSkinDataName(LVHeaderSkinDataName);
    form.FileList->SetMultiSelect(MultiSelection);
    if (ShowHiddenFiles) form.FileList->SetObjectTypes({otFolders, otNonFolders, otHidden});
    form.FilterComboBox->SetFilter(Filter);
    form.FilterComboBox->SetItemIndex(FilterIndex - 1);
    form.KeepLeastSize();
    form.SetClientSize(DialogWidth > 0 ? DialogWidth : 450, DialogHeight > 0 ? DialogHeight : 290);
    form.SetListStyle(ListViewStyle);
    form.Start(StartFolder(), cl::ExtractFileName(fileName_));
}

// What carries over to the next call, and on OK the names.
void TbsSkinOpenDialog::TakeResult(TbsOpenDlgForm& form, bool confirmed) {
    FilterIndex = form.FilterComboBox->ItemIndex() + 1;
    DialogWidth = form.ClientWidth();
    DialogHeight = form.ClientHeight();
    ListViewStyle = form.FileList->ViewStyle();
    if (!confirmed) return;
    fileName_ = form.FileName;
    Files = form.FileList->SelectedFiles();
    if (Files.empty() && !fileName_.empty()) Files.push_back(fileName_);
}

TbsSkinSaveDialog::TbsSkinSaveDialog(cl::TComponent* owner) : TbsSkinOpenDialog(owner) {
    Title = u"Save file";
    saveMode_ = true;
}

} // namespace skinadapter
