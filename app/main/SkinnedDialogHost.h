// The program's dialog seam: file dialogs, message boxes and the default
// exception display show the skinned dialogs in the skin the main window
// published, in the current language; the progress window stays with the
// host it wraps. Test runs install their own host; this one always shows the
// dialogs. Owns the wrapped host.
#pragma once

#include "base/project/DialogHost.h"

#include <exception>
#include <memory>
#include <optional>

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
    int ShowMessageWithDefault(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons,
                               xw::TMsgDlgBtn defaultButton) override;
    std::unique_ptr<xw::ProgressSession> BeginProgress(const cl::ustring& caption) override;

private:
    std::unique_ptr<xw::DialogHost> inner_;
};

// The skinned open or save dialog in the published dialog skins, starting
// without a file name; true with the chosen name in fileName when confirmed.
// The save dialog asks before an existing file is chosen.
bool AskSkinnedFile(bool save, const xw::FileDialogRequest& request, cl::ustring& fileName);
// The skinned message dialog in the published dialog skins; the modal result.
// The default button, when given, answers Enter and holds the focus first.
int ShowSkinnedMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons,
                       std::optional<xw::TMsgDlgBtn> defaultButton = std::nullopt);
// The default exception display through the dialog seam.
void ShowSkinnedException(const std::exception_ptr& exception);
// Installs, once, the skinned host over the program's progress window and
// the exception display on the application, as the program entry does. The
// progress window wears the skin the main window publishes when it shows.
void InstallSkinnedDialogs(cl::TApplication& application);

} // namespace zyr
