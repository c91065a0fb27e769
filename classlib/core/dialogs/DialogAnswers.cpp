/*
 * Hands out queued answers from the front of two independent queues, so modal results and file
 * names each keep their own order however they were interleaved when queued.
 */
#include "classlib/core/dialogs/DialogAnswers.h"

namespace cl {

std::optional<int> DialogAnswers::NextAnswer() {
    if (answers_.empty()) return std::nullopt;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<ustring> DialogAnswers::NextFileName() {
    if (fileNames_.empty()) return std::nullopt;
    ustring fileName = std::move(fileNames_.front());
    fileNames_.pop_front();
    return fileName;
}

void DialogAnswers::Clear() noexcept {
    answers_.clear();
    fileNames_.clear();
}

} // namespace cl
