// Answers queued for dialogs nobody sees: the modal results of message boxes
// and the names file dialogs return, taken in the order they were queued. The
// class library's answer queue and the tests' scripted dialog host both keep
// theirs here and decide for themselves what an unanswered dialog means.
#pragma once

#include "classlib/core/Types.h"

#include <deque>
#include <optional>

namespace cl {

class DialogAnswers {
public:
    void PushAnswer(int modalResult) { answers_.push_back(modalResult); }
    // An empty name answers "cancelled".
    void PushFileName(ustring fileName) { fileNames_.push_back(std::move(fileName)); }

    // The next queued modal result; nullopt when none is left.
    std::optional<int> NextAnswer();
    // The next queued file name (empty: cancelled); nullopt when none is left.
    std::optional<ustring> NextFileName();

    bool AllUsed() const noexcept { return answers_.empty() && fileNames_.empty(); }
    void Clear() noexcept;

private:
    std::deque<int> answers_;
    std::deque<ustring> fileNames_;
};

} // namespace cl
