// The program's dialog host: the platform's file dialogs and message boxes,
// and file operations' progress in the program's skinned progress window.
#pragma once

#include "base/project/DialogHost.h"

#include <functional>
#include <memory>

namespace skincore {
class TbsSkinData;
}

namespace zyr {

class ProgramDialogHost : public xw::DialogHost {
public:
    // The progress list's skin, asked each time (nullptr: none).
    using SkinAccess = std::function<skincore::TbsSkinData*()>;

    explicit ProgramDialogHost(SkinAccess progressSkin);
    ~ProgramDialogHost() override;

    bool AskOpenFile(const xw::FileDialogRequest& request, cl::ustring& fileName) override;
    bool AskSaveFile(const xw::FileDialogRequest& request, cl::ustring& fileName) override;
    int ShowMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons) override;
    int ShowMessageWithDefault(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons,
                               xw::TMsgDlgBtn defaultButton) override;
    std::unique_ptr<xw::ProgressSession> BeginProgress(const cl::ustring& caption) override;

private:
    std::unique_ptr<xw::DialogHost> platform_;
    SkinAccess progressSkin_;
};

} // namespace zyr
