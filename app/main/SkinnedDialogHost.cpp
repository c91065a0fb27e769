#include "app/main/SkinnedDialogHost.h"

#include "base/project/XWSkin.h"
#include "classlib/core/DialogAnswerQueue.h"
#include "classlib/gui/forms/MessageDialog.h"
#include "classlib/gui/forms/TApplication.h"
#include "skin/adapter/dialogs/TbsSkinMessage.h"
#include "skin/adapter/dialogs/TbsSkinOpenDialog.h"

namespace zyr {

SkinnedDialogHost::SkinnedDialogHost(std::unique_ptr<xw::DialogHost> inner) : inner_(std::move(inner)) {}

bool SkinnedDialogHost::AskOpenFile(const xw::FileDialogRequest& request, cl::ustring& fileName) {
    if (cl::DialogAnswerQueue::Enabled()) return cl::DialogAnswerQueue::FileAnswer(u"open", request.Title, fileName);
    return AskSkinnedFile(false, request, fileName);
}

bool SkinnedDialogHost::AskSaveFile(const xw::FileDialogRequest& request, cl::ustring& fileName) {
    if (cl::DialogAnswerQueue::Enabled()) return cl::DialogAnswerQueue::FileAnswer(u"save", request.Title, fileName);
    return AskSkinnedFile(true, request, fileName);
}

int SkinnedDialogHost::ShowMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons) {
    // The class library's message answers from the queue with its usual fallback.
    if (cl::DialogAnswerQueue::Enabled()) return cl::MessageDlg(text, type, buttons, 0);
    return ShowSkinnedMessage(text, type, buttons);
}

std::unique_ptr<xw::ProgressSession> SkinnedDialogHost::BeginProgress(const cl::ustring& caption) {
    return inner_->BeginProgress(caption);
}

bool AskSkinnedFile(bool save, const xw::FileDialogRequest& request, cl::ustring& fileName) {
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
    if (confirmed) fileName = dialog->FileName;
    dialog.reset();
    // The windows under the closed dialog repaint before the caller goes on.
    if (cl::Application) cl::Application->ProcessMessages();
    return confirmed;
}

int ShowSkinnedMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons) {
    skinadapter::TbsSkinMessage message;
    message.SetSkinData(xw::DlgSkinData);
    message.SetCtrlSkinData(xw::DlgCtrlSkinData);
    return message.MessageDlg(text, type, buttons, 0);
}

void ShowSkinnedException(cl::TApplication& application, const std::exception_ptr& exception) {
    if (cl::DialogAnswerQueue::Enabled()) {
        application.ShowException(exception);
        return;
    }
    xw::CurrentDialogHost().ShowMessage(cl::TApplication::ExceptionMessage(exception), xw::mtError, {xw::mbOK});
}

void InstallSkinnedDialogs(cl::TApplication& application) {
    xw::InstallDialogHost(std::make_unique<SkinnedDialogHost>(xw::CreatePlatformDialogHost()));
    application.OnException = [&application](cl::TObject*, std::exception_ptr exception) {
        ShowSkinnedException(application, exception);
    };
}

} // namespace zyr
