/*
 * Answers the program's dialogs from the queues a test fills, recording each request before its
 * answer is looked up. Open and save dialogs meet in AnswerFile, both kinds of message box in
 * Answer, and progress sessions write into one shared record. ScopedScriptedHost installs such a
 * host and keeps the previous one until it ends.
 */
#include "tests/support/dialogs/ScriptedDialogHost.h"

#include "classlib/text/Utf8.h"

#include <gtest/gtest.h>

using namespace xw;

namespace {

class ScriptedProgress : public ProgressSession {
public:
    explicit ScriptedProgress(std::shared_ptr<ProgressRecord> record) : record_(std::move(record)) {
        ++record_->Opened;
        // The callback holds the record itself and not the session, so it stays valid whichever of
        // them goes first.
        Progress().OnPosSet = [record = record_](TXWProgress&, int pos, const cl::ustring& txt) {
            // Positions gets an entry on every call but Lines only for non-empty text, so their
            // indexes do not match up.
            if (!txt.empty()) record->Lines.push_back(txt);
            record->Positions.push_back(pos);
        };
    }
    ~ScriptedProgress() override { ++record_->Destroyed; }

    void Close() override { ++record_->Closed; }

private:
    std::shared_ptr<ProgressRecord> record_;
};

} // namespace

bool ScriptedDialogHost::AnswerFile(bool save, const FileDialogRequest& request, cl::ustring& fileName) {
    Dialogs.push_back({save, request});
    std::optional<cl::ustring> answer = answers_.NextFileName();
    if (!answer) {
        ADD_FAILURE() << "unscripted file dialog: " << cl::Utf8Encode(request.Title);
        return false;
    }
    // Cancel leaves the caller's fileName as it was.
    if (answer->empty()) return false;
    fileName = std::move(*answer);
    return true;
}

bool ScriptedDialogHost::AskOpenFile(const FileDialogRequest& request, cl::ustring& fileName) {
    return AnswerFile(false, request, fileName);
}

bool ScriptedDialogHost::AskSaveFile(const FileDialogRequest& request, cl::ustring& fileName) {
    return AnswerFile(true, request, fileName);
}

int ScriptedDialogHost::ShowMessage(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    return Answer(text, type, buttons, std::nullopt);
}

int ScriptedDialogHost::ShowMessageWithDefault(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                               cl::TMsgDlgBtn defaultButton) {
    return Answer(text, type, buttons, defaultButton);
}

int ScriptedDialogHost::Answer(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons,
                               std::optional<cl::TMsgDlgBtn> defaultButton) {
    Messages.push_back({text, type, buttons, defaultButton});
    // The message is already recorded and its answer not yet taken, so the callback can inspect
    // Messages and still queue the answer.
    if (WhileMessageShows) WhileMessageShows();
    // A queued answer is used even for a box with only OK, ahead of any later question it was
    // meant for.
    if (std::optional<int> answer = answers_.NextAnswer()) return *answer;
    // Boxes with only OK need no script.
    if (buttons == TMsgDlgButtons{mbOK}) return mrOk;
    ADD_FAILURE() << "unscripted message box: " << cl::Utf8Encode(text);
    return mrCancel;
}

std::unique_ptr<ProgressSession> ScriptedDialogHost::BeginProgress(const cl::ustring&) {
    return std::make_unique<ScriptedProgress>(Progress);
}

ScopedScriptedHost::ScopedScriptedHost() {
    auto host = std::make_unique<ScriptedDialogHost>();
    // Kept before the move, since the installed slot owns the host afterwards.
    host_ = host.get();
    previous_ = InstallDialogHost(std::move(host));
}

ScopedScriptedHost::~ScopedScriptedHost() {
    InstallDialogHost(std::move(previous_));
}
