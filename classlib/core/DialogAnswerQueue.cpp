/*
 * Answers dialogs from queues filled in advance and records each request. Modal results and file
 * names wait in separate first-in, first-out queues, while Answer and FileAnswer log to one shared
 * record list. The enabled flag is only stored here; neither of those methods checks it.
 */
#include "classlib/core/DialogAnswerQueue.h"

#include <deque>

namespace cl {

namespace {
struct State {
    bool enabled = false;
    std::deque<int> answers;
    std::deque<ustring> fileNames;
    std::vector<DialogAnswerQueue::Record> records;
};

State& TheState() {
    static State state;
    return state;
}
} // namespace

void DialogAnswerQueue::Enable(bool enabled) { TheState().enabled = enabled; }
bool DialogAnswerQueue::Enabled() { return TheState().enabled; }
void DialogAnswerQueue::PushAnswer(int modalResult) { TheState().answers.push_back(modalResult); }
void DialogAnswerQueue::PushFileName(ustring fileName) { TheState().fileNames.push_back(std::move(fileName)); }
const std::vector<DialogAnswerQueue::Record>& DialogAnswerQueue::Records() { return TheState().records; }

// Leaves the enabled flag as it was.
void DialogAnswerQueue::Clear() {
    TheState().answers.clear();
    TheState().fileNames.clear();
    TheState().records.clear();
}

int DialogAnswerQueue::Answer(ustring kind, ustring caption, ustring text, int fallback) {
    State& s = TheState();
    s.records.push_back(Record{std::move(kind), std::move(caption), std::move(text)});
    // The request is already recorded by now, even when no answer is queued.
    if (s.answers.empty()) return fallback;
    const int answer = s.answers.front();
    s.answers.pop_front();
    return answer;
}

bool DialogAnswerQueue::FileAnswer(ustring kind, ustring caption, ustring& fileName) {
    State& s = TheState();
    // fileName is copied, not moved, because the caller's value must survive an empty queue.
    s.records.push_back(Record{std::move(kind), std::move(caption), fileName});
    if (s.fileNames.empty()) return false;
    fileName = s.fileNames.front();
    s.fileNames.pop_front();
    // An empty queued name is still consumed and overwrites fileName, yet the result is false.
    return !fileName.empty();
}

} // namespace cl
