#include "tests/app/runner/ScenarioDialogHost.h"

#include "classlib/core/DialogAnswerQueue.h"

namespace scenario {

namespace {

class HiddenProgress : public xw::ProgressSession {
public:
    void Close() override {}
};

} // namespace

bool ScenarioDialogHost::AskOpenFile(const xw::FileDialogRequest& request, cl::ustring& fileName) {
    cl::ustring chosen;
    if (!cl::DialogAnswerQueue::FileAnswer(u"open", request.Title, chosen)) return false;
    fileName = chosen;
    return true;
}

bool ScenarioDialogHost::AskSaveFile(const xw::FileDialogRequest& request, cl::ustring& fileName) {
    cl::ustring chosen;
    if (!cl::DialogAnswerQueue::FileAnswer(u"save", request.Title, chosen)) return false;
    fileName = chosen;
    return true;
}

int ScenarioDialogHost::ShowMessage(const cl::ustring& text, xw::TMsgDlgType, xw::TMsgDlgButtons buttons) {
    const int fallback = buttons.Contains(cl::mbCancel) ? cl::mrCancel
                         : buttons.Contains(cl::mbNo)   ? cl::mrNo
                                                        : cl::mrOk;
    return cl::DialogAnswerQueue::Answer(u"message", caption_, text, fallback);
}

std::unique_ptr<xw::ProgressSession> ScenarioDialogHost::BeginProgress(const cl::ustring&) {
    return std::make_unique<HiddenProgress>();
}

} // namespace scenario
