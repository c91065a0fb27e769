// The dialog seam of a scenario run: file dialogs and message boxes take their
// answers from the class library's answer queue, the same queue the default
// exception display and the class library's own dialogs take theirs from, so
// one "answer" line of a script serves whichever box comes next. Every use is
// recorded there with the box's text. Progress windows stay hidden.
#pragma once

#include "base/project/DialogHost.h"

namespace scenario {

class ScenarioDialogHost : public xw::DialogHost {
public:
    // caption: the title the message boxes would carry.
    explicit ScenarioDialogHost(cl::ustring caption) : caption_(std::move(caption)) {}

    bool AskOpenFile(const xw::FileDialogRequest& request, cl::ustring& fileName) override;
    bool AskSaveFile(const xw::FileDialogRequest& request, cl::ustring& fileName) override;
    // Unanswered: Cancel where the box has it, else No, else OK.
    int ShowMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons) override;
    std::unique_ptr<xw::ProgressSession> BeginProgress(const cl::ustring& caption) override;

private:
    cl::ustring caption_;
};

} // namespace scenario
