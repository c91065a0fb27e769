// The test seam behind every message box, exception display and file dialog:
// while it is enabled no dialog shows; each one records what it would have
// shown and takes its answer from the queue (the given fallback when the
// queue is empty), so end-to-end runs never block in a modal box.
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace cl {

class DialogAnswerQueue {
public:
    struct Record {
        ustring Kind; // "message", "exception", "open", "save"
        ustring Caption;
        ustring Text;
        // Whether the answer came from the queue rather than the fallback.
        bool Answered = false;
    };

    static void Enable(bool enabled);
    static bool Enabled();
    // Queues the modal result of the next message box or exception display.
    static void PushAnswer(int modalResult);
    // Queues the file name the next file dialog returns (empty: cancelled).
    static void PushFileName(ustring fileName);
    static const std::vector<Record>& Records();
    // Forgets records and queued answers.
    static void Clear();

    // For the dialogs: records the request and returns the answer.
    static int Answer(ustring kind, ustring caption, ustring text, int fallback);
    // For the file dialogs: false when the answer is "cancelled".
    static bool FileAnswer(ustring kind, ustring caption, ustring& fileName);
};

} // namespace cl
