// A dialog host for tests: answers file dialogs and message boxes from queues the
// test fills, and records everything it was asked and every progress line, so a
// test can check texts, titles, filters and buttons. An unscripted question fails
// the test and is answered with Cancel.
#pragma once

#include "base/project/DialogHost.h"
#include "classlib/core/dialogs/DialogAnswers.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct RecordedFileDialog {
    bool Save = false;
    xw::FileDialogRequest Request;
};

struct RecordedMessage {
    cl::ustring Text;
    cl::TMsgDlgType Type = cl::mtCustom;
    cl::TMsgDlgButtons Buttons;
    // The button Enter answers when the program chose one.
    std::optional<cl::TMsgDlgBtn> Default;
};

struct ProgressRecord {
    int Opened = 0;
    int Closed = 0; // sessions ended with Close()
    int Destroyed = 0; // sessions gone, closed or not
    std::vector<cl::ustring> Lines;
    std::vector<int> Positions;
};

class ScriptedDialogHost : public xw::DialogHost {
public:
    // nullopt (or an empty name) answers Cancel.
    void QueueFile(std::optional<cl::ustring> fileName) { answers_.PushFileName(std::move(fileName).value_or(u"")); }
    void QueueButton(int modalResult) { answers_.PushAnswer(modalResult); }

    bool AskOpenFile(const xw::FileDialogRequest& request, cl::ustring& fileName) override;
    bool AskSaveFile(const xw::FileDialogRequest& request, cl::ustring& fileName) override;
    int ShowMessage(const cl::ustring& text, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons) override;
    int ShowMessageWithDefault(const cl::ustring& text, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons,
                               cl::TMsgDlgBtn defaultButton) override;
    std::unique_ptr<xw::ProgressSession> BeginProgress(const cl::ustring& caption) override;

    // Runs while a message box is up, before it is answered: what the
    // program's real box could reach then through its message loop.
    std::function<void()> WhileMessageShows;

    std::vector<RecordedFileDialog> Dialogs;
    std::vector<RecordedMessage> Messages;
    std::shared_ptr<ProgressRecord> Progress = std::make_shared<ProgressRecord>();

    bool AllAnswersUsed() const { return answers_.AllUsed(); }

private:
    int Answer(const cl::ustring& text, cl::TMsgDlgType type, cl::TMsgDlgButtons buttons,
               std::optional<cl::TMsgDlgBtn> defaultButton);
    bool AnswerFile(bool save, const xw::FileDialogRequest& request, cl::ustring& fileName);

    cl::DialogAnswers answers_;
};

// Installs a fresh scripted host for one test and puts the previous one back.
class ScopedScriptedHost {
public:
    ScopedScriptedHost();
    ~ScopedScriptedHost();
    ScopedScriptedHost(const ScopedScriptedHost&) = delete;
    ScopedScriptedHost& operator=(const ScopedScriptedHost&) = delete;

    ScriptedDialogHost& operator*() const { return *host_; }
    ScriptedDialogHost* operator->() const { return host_; }

private:
    ScriptedDialogHost* host_; // owned by the installed slot
    std::unique_ptr<xw::DialogHost> previous_;
};
