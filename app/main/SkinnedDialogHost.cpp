/*
 * Sends file and message requests to two free functions that build a skinned dialog for each call,
 * and passes progress requests on to the wrapped host. The dialog skins are read from shared xw
 * variables when a dialog is created, so a newly published skin reaches the next dialog without
 * reinstalling the host. InstallSkinnedDialogs sets up the host and also routes the application's
 * exceptions to whichever host is current when they arrive.
 */
#include "app/main/SkinnedDialogHost.h"

#include "app/progress/ProgramDialogHost.h"
#include "base/project/XWSkin.h"
#include "classlib/gui/forms/TApplication.h"
#include "skin/adapter/dialogs/TbsSkinMessage.h"
#include "skin/adapter/filedialogs/TbsSkinOpenDialog.h"

namespace zyr {

SkinnedDialogHost::SkinnedDialogHost(std::unique_ptr<xw::DialogHost> inner) : inner_(std::move(inner)) {}

bool SkinnedDialogHost::AskOpenFile(const xw::FileDialogRequest& request, cl::ustring& fileName) {
    return AskSkinnedFile(false, request, fileName);
}

bool SkinnedDialogHost::AskSaveFile(const xw::FileDialogRequest& request, cl::ustring& fileName) {
    return AskSkinnedFile(true, request, fileName);
}

int SkinnedDialogHost::ShowMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons) {
    return ShowSkinnedMessage(text, type, buttons);
}

int SkinnedDialogHost::ShowMessageWithDefault(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons,
                                              xw::TMsgDlgBtn defaultButton) {
    return ShowSkinnedMessage(text, type, buttons, defaultButton);
}

std::unique_ptr<xw::ProgressSession> SkinnedDialogHost::BeginProgress(const cl::ustring& caption) {
    return inner_->BeginProgress(caption);
}

bool AskSkinnedFile(bool save, const xw::FileDialogRequest& request, cl::ustring& fileName) {
    // Both kinds are held through the open dialog type, so the settings below are written once for
    // the two.
    std::unique_ptr<skinadapter::TbsSkinOpenDialog> dialog =
        save ? std::make_unique<skinadapter::TbsSkinSaveDialog>() : std::make_unique<skinadapter::TbsSkinOpenDialog>();
    dialog->SetSkinData(xw::DlgSkinData);
    dialog->SetCtrlSkinData(xw::DlgCtrlSkinData);
    dialog->Title = request.Title;
    dialog->DefaultExt = request.DefaultExt;
    dialog->Filter = request.Filter;
    dialog->InitialDir = request.InitialDir;
    dialog->CheckFileExists = request.CheckFileExists;
    dialog->OverwritePrompt = save;
    const bool confirmed = dialog->Execute();
    // A cancelled dialog leaves the caller's fileName as it was.
    if (confirmed) fileName = dialog->FileName();
    // Destroyed here and not at the end of the scope, so that the dialog object is gone before the
    // messages below are processed.
    dialog.reset();
    // The windows under the closed dialog repaint before the caller goes on.
    if (cl::Application) cl::Application->ProcessMessages();
    return confirmed;
}

int ShowSkinnedMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons,
                       std::optional<xw::TMsgDlgBtn> defaultButton) {
    skinadapter::TbsSkinMessage message;
    message.SetSkinData(xw::DlgSkinData);
    message.SetCtrlSkinData(xw::DlgCtrlSkinData);
    message.DefaultButton = defaultButton;
    return message.MessageDlg(text, type, buttons, 0);
}

void ShowSkinnedException(const std::exception_ptr& exception) {
    // Goes through the current host instead of calling ShowSkinnedMessage, so a host installed
    // later also receives the exceptions.
    xw::CurrentDialogHost().ShowMessage(cl::TApplication::ExceptionMessage(exception), xw::mtError, {xw::mbOK});
}

void InstallSkinnedDialogs(cl::TApplication& application) {
    xw::InstallDialogHost(std::make_unique<SkinnedDialogHost>(
        std::make_unique<ProgramDialogHost>([] { return xw::ProgressCtrlSkinData; })));
    application.OnException = [](cl::TObject*, std::exception_ptr exception) { ShowSkinnedException(exception); };
}

} // namespace zyr
