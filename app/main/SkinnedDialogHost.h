// The program's dialog seam: message boxes and the default exception display
// show the skinned message dialog in the skin the main window published; file
// dialogs and the progress window stay with the host it wraps. While the
// dialog answer queue is on (end-to-end runs), every question is answered
// from the queue as before. Owns the wrapped host.
#pragma once

#include "base/project/DialogHost.h"

#include <exception>
#include <memory>

namespace cl {
class TApplication;
}

namespace zyr {

class SkinnedDialogHost : public xw::DialogHost {
public:
    explicit SkinnedDialogHost(std::unique_ptr<xw::DialogHost> inner);

    bool AskOpenFile(const xw::FileDialogRequest& request, cl::ustring& fileName) override;
    bool AskSaveFile(const xw::FileDialogRequest& request, cl::ustring& fileName) override;
    int ShowMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons) override;
    std::unique_ptr<xw::ProgressSession> BeginProgress(const cl::ustring& caption) override;

private:
    std::unique_ptr<xw::DialogHost> inner_;
};

// The skinned message dialog in the published dialog skins; the modal result.
int ShowSkinnedMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons);
// The default exception display through the dialog seam (the queue's record
// "exception" while the queue is on).
void ShowSkinnedException(cl::TApplication& application, const std::exception_ptr& exception);
// Installs the skinned host over the platform's and the exception display on
// the application, as the program entry does.
void InstallSkinnedDialogs(cl::TApplication& application);

} // namespace zyr
