// The platform's own dialogs behind the dialog seam: the common open and save
// dialogs, message boxes and a small progress window. Owns nothing between calls.
#pragma once

#include "base/project/DialogHost.h"

namespace xw {

class Win32DialogHost : public DialogHost {
public:
    bool AskOpenFile(const FileDialogRequest& request, cl::ustring& fileName) override;
    bool AskSaveFile(const FileDialogRequest& request, cl::ustring& fileName) override;
    int ShowMessage(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    int ShowMessageWithDefault(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons,
                               TMsgDlgBtn defaultButton) override;
    std::unique_ptr<ProgressSession> BeginProgress(const cl::ustring& caption) override;
};

} // namespace xw
