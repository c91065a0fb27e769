// A dialog host for tests: answers file dialogs and message boxes from queues the
// test fills, and records everything it was asked and every progress line, so a
// test can check texts, titles, filters and buttons. An unscripted question fails
// the test and is answered with Cancel.
#pragma once

#include "base/project/DialogHost.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

struct RecordedFileDialog {
    bool Save = false;
    FileDialogRequest Request;
};

struct RecordedMessage {
    cl::ustring Text;
    TMsgDlgType Type = mtCustom;
    TMsgDlgButtons Buttons;
};

struct ProgressRecord {
    int Opened = 0;
    int Closed = 0;      // sessions ended with Close()
    int Destroyed = 0;   // sessions gone, closed or not
    std::vector<cl::ustring> Lines;
    std::vector<int> Positions;
};

class ScriptedDialogHost : public DialogHost {
public:
    // nullopt answers Cancel.
    void QueueFile(std::optional<cl::ustring> fileName) { files_.push_back(std::move(fileName)); }
    void QueueButton(int modalResult) { buttons_.push_back(modalResult); }

    bool AskOpenFile(const FileDialogRequest& request, cl::ustring& fileName) override;
    bool AskSaveFile(const FileDialogRequest& request, cl::ustring& fileName) override;
    int ShowMessage(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    std::unique_ptr<ProgressSession> BeginProgress(const cl::ustring& caption) override;

    std::vector<RecordedFileDialog> Dialogs;
    std::vector<RecordedMessage> Messages;
    std::shared_ptr<ProgressRecord> Progress = std::make_shared<ProgressRecord>();

    bool AllAnswersUsed() const { return files_.empty() && buttons_.empty(); }

private:
    bool AnswerFile(bool save, const FileDialogRequest& request, cl::ustring& fileName);

    std::deque<std::optional<cl::ustring>> files_;
    std::deque<int> buttons_;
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
    ScriptedDialogHost* host_;  // owned by the installed slot
    std::unique_ptr<DialogHost> previous_;
};
