// The program's dialog seam: file dialogs, message boxes and the default
// exception display show the skinned dialogs in the skin the main window
// published, in the current language; the progress window stays with the
// host it wraps. While the dialog answer queue is on (end-to-end runs), every
// question is answered from the queue as before. Owns the wrapped host.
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

// The skinned open or save dialog in the published dialog skins, starting
// without a file name; true with the chosen name in fileName when confirmed.
// The save dialog asks before an existing file is chosen.
bool AskSkinnedFile(bool save, const xw::FileDialogRequest& request, cl::ustring& fileName);
// The skinned message dialog in the published dialog skins; the modal result.
int ShowSkinnedMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons);
// The default exception display through the dialog seam (the queue's record
// "exception" while the queue is on).
void ShowSkinnedException(cl::TApplication& application, const std::exception_ptr& exception);
// Installs the skinned host over the platform's and the exception display on
// the application, as the program entry does.
void InstallSkinnedDialogs(cl::TApplication& application);

} // namespace zyr
