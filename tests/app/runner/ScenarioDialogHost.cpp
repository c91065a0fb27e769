/*
 * Answers the program's dialogs during a scenario run from the answer queue, or passes them on to
 * the skinned dialogs. File dialogs go to the skinned ones when the queue is off; message boxes
 * always ask the queue first and show only when the answer is mrNone. Progress windows are real
 * ones, and their content is noted in one shared record as they close.
 */
#include "tests/app/runner/ScenarioDialogHost.h"

#include "app/main/SkinnedDialogHost.h"
#include "app/progress/ProgressWindowSession.h"
#include "app/progress/TXWProgressForm.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "gdiplus/progress/TGDIPSmoothProgressBar.h"
#include "skin/controls/lists/TbsSkinListBox.h"

namespace scenario {

namespace {

ProgressSeen& SeenProgress() {
    // One record serves the whole run: the count of windows grows, while lines and bar are
    // replaced at each close.
    static ProgressSeen seen;
    return seen;
}

class RecordedProgress : public zyr::ProgressWindowSession {
public:
    explicit RecordedProgress(const cl::ustring& caption) : ProgressWindowSession(caption, nullptr) {
        // Counted when opened, so while a window is still up, Lines and Bar show the one closed
        // before it.
        ++SeenProgress().Windows;
    }
    void Close() override {
        // The list and the bar are read before the base class closes the window they belong to.
        ProgressSeen& seen = SeenProgress();
        seen.Lines.clear();
        skincontrols::TbsSkinListBox& list = Window()->Messages();
        for (int i = 0; i < list.Items().Count(); ++i) seen.Lines.push_back(list.Items()[i]);
        seen.Bar = Window()->Bar().Position();
        ProgressWindowSession::Close();
    }
};

} // namespace

bool ScenarioDialogHost::AskOpenFile(const xw::FileDialogRequest& request, cl::ustring& fileName) {
    if (!cl::DialogAnswerQueue::Enabled()) return zyr::AskSkinnedFile(false, request, fileName);
    // The answer goes into a local first, so fileName keeps its value when the dialog counts as
    // cancelled.
    cl::ustring chosen;
    if (!cl::DialogAnswerQueue::FileAnswer(u"open", request.Title, chosen)) return false;
    fileName = chosen;
    return true;
}

bool ScenarioDialogHost::AskSaveFile(const xw::FileDialogRequest& request, cl::ustring& fileName) {
    // The same steps as for opening; true asks the skinned dialog to save, and the queue is asked
    // for a "save" answer.
    if (!cl::DialogAnswerQueue::Enabled()) return zyr::AskSkinnedFile(true, request, fileName);
    cl::ustring chosen;
    if (!cl::DialogAnswerQueue::FileAnswer(u"save", request.Title, chosen)) return false;
    fileName = chosen;
    return true;
}

int ScenarioDialogHost::ShowMessage(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons) {
    return Answer(text, type, buttons, std::nullopt);
}

int ScenarioDialogHost::ShowMessageWithDefault(const cl::ustring& text, xw::TMsgDlgType type,
                                               xw::TMsgDlgButtons buttons, xw::TMsgDlgBtn defaultButton) {
    return Answer(text, type, buttons, defaultButton);
}

int ScenarioDialogHost::Answer(const cl::ustring& text, xw::TMsgDlgType type, xw::TMsgDlgButtons buttons,
                               std::optional<xw::TMsgDlgBtn> defaultButton) {
    // A box with Yes and No falls back to No, and one with Cancel as well to Cancel. The default
    // button has no part in this; it only reaches the skinned dialog.
    const int fallback = buttons.Contains(cl::mbCancel) ? cl::mrCancel
                         : buttons.Contains(cl::mbNo)   ? cl::mrNo
                                                        : cl::mrOk;
    const int answer = cl::DialogAnswerQueue::Answer(u"message", caption_, text, fallback);
    // "answer msg SHOW": the program's skinned message dialog shows, and the
    // script's next steps answer it through its buttons or keys.
    if (answer == cl::mrNone) return zyr::ShowSkinnedMessage(text, type, buttons, defaultButton);
    return answer;
}

std::unique_ptr<xw::ProgressSession> ScenarioDialogHost::BeginProgress(const cl::ustring& caption) {
    return std::make_unique<RecordedProgress>(caption);
}

const ProgressSeen& ScenarioDialogHost::LastProgress() {
    return SeenProgress();
}

} // namespace scenario
