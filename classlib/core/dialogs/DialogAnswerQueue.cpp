/*
 * Replaces dialogs with prepared answers and keeps a record of each request. All calls share one
 * State, built on first use. Answers are pushed before the dialog asks, and Clear drops answers
 * and records but leaves enabled as it was. Answer and FileAnswer do not look at enabled, so their
 * caller must.
 */
#include "classlib/core/dialogs/DialogAnswerQueue.h"

#include "classlib/core/dialogs/DialogAnswers.h"

namespace cl {

namespace {
struct State {
    bool enabled = false;
    DialogAnswers answers;
    std::vector<DialogAnswerQueue::Record> records;
};

State& TheState() {
    static State state;
    return state;
}
} // namespace

void DialogAnswerQueue::Enable(bool enabled) {
    TheState().enabled = enabled;
}
bool DialogAnswerQueue::Enabled() {
    return TheState().enabled;
}
void DialogAnswerQueue::PushAnswer(int modalResult) {
    TheState().answers.PushAnswer(modalResult);
}
void DialogAnswerQueue::PushFileName(ustring fileName) {
    TheState().answers.PushFileName(std::move(fileName));
}
const std::vector<DialogAnswerQueue::Record>& DialogAnswerQueue::Records() {
    return TheState().records;
}

void DialogAnswerQueue::Clear() {
    TheState().answers.Clear();
    TheState().records.clear();
}

int DialogAnswerQueue::Answer(ustring kind, ustring caption, ustring text, int fallback) {
    State& s = TheState();
    const std::optional<int> answer = s.answers.NextAnswer();
    s.records.push_back(Record{std::move(kind), std::move(caption), std::move(text), answer.has_value()});
    return answer.value_or(fallback);
}

bool DialogAnswerQueue::FileAnswer(ustring kind, ustring caption, ustring& fileName) {
    State& s = TheState();
    std::optional<ustring> answer = s.answers.NextFileName();
    // Records the name passed in, before the answer overwrites it. With nothing queued, fileName
    // stays untouched; a queued empty name empties it and returns false, yet is recorded as
    // answered.
    s.records.push_back(Record{std::move(kind), std::move(caption), fileName, answer.has_value()});
    if (!answer) return false;
    fileName = std::move(*answer);
    return !fileName.empty();
}

} // namespace cl
