/*
 * Stands between code that asks for dialogs and the platform: file dialogs and message boxes go on
 * unchanged to the platform's host, while progress gets a window of the program's own.
 */
#include "app/progress/ProgramDialogHost.h"

#include "app/progress/ProgressWindowSession.h"

namespace zyr {

ProgramDialogHost::ProgramDialogHost(SkinAccess progressSkin)
    : platform_(xw::CreatePlatformDialogHost()), progressSkin_(std::move(progressSkin)) {}

ProgramDialogHost::~ProgramDialogHost() = default;

bool ProgramDialogHost::AskOpenFile(const xw::FileDialogRequest& request, cl::ustring& fileName) {
    return platform_->AskOpenFile(request, fileName);
}

bool ProgramDialogHost::AskSaveFile(const xw::FileDialogRequest& request, cl::ustring& fileName) {
    return platform_->AskSaveFile(request, fileName);
}

int ProgramDialogHost::ShowMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons) {
    return platform_->ShowMessage(text, type, buttons);
}

int ProgramDialogHost::ShowMessageWithDefault(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons,
                                              xw::TMsgDlgBtn defaultButton) {
    return platform_->ShowMessageWithDefault(text, type, buttons, defaultButton);
}

std::unique_ptr<xw::ProgressSession> ProgramDialogHost::BeginProgress(const cl::ustring& caption) {
    // The skin is asked for at each call, so a window wears the one in force when its operation
    // starts. Calling an empty std::function throws, hence the test.
    return std::make_unique<ProgressWindowSession>(caption, progressSkin_ ? progressSkin_() : nullptr);
}

} // namespace zyr
