// The dialog seam of a scenario run: file dialogs and message boxes take their
// answers from the class library's answer queue (with the queue off, the file
// dialogs are the program's skinned ones, for runs driven by keys), the same queue the default
// exception display and the class library's own dialogs take theirs from, so
// one "answer" line of a script serves whichever box comes next. Every use is
// recorded there with the box's text. File operations show the program's
// progress window; what it showed when it closed is kept for the dump.
#pragma once

#include "base/project/DialogHost.h"

#include <optional>
#include <vector>

namespace scenario {

// What the last progress window showed when its operation closed it.
struct ProgressSeen {
    int Windows = 0; // progress windows shown so far
    std::vector<cl::ustring> Lines;
    double Bar = 0;
};

class ScenarioDialogHost : public xw::DialogHost {
public:
    // caption: the title the message boxes would carry.
    explicit ScenarioDialogHost(cl::ustring caption) : caption_(std::move(caption)) {}

    bool AskOpenFile(const xw::FileDialogRequest& request, cl::ustring& fileName) override;
    bool AskSaveFile(const xw::FileDialogRequest& request, cl::ustring& fileName) override;
    // Unanswered: Cancel where the box has it, else No, else OK. Answered
    // with mrNone, the skinned message dialog shows and its button answers.
    int ShowMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons) override;
    int ShowMessageWithDefault(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons,
                               xw::TMsgDlgBtn defaultButton) override;
    std::unique_ptr<xw::ProgressSession> BeginProgress(const cl::ustring& caption) override;

    static const ProgressSeen& LastProgress();

private:
    int Answer(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons,
               std::optional<xw::TMsgDlgBtn> defaultButton);

    cl::ustring caption_;
};

} // namespace scenario
