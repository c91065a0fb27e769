// Work the window waits for on a thread of its own, so that a wait long
// enough to notice shows the user the window is busy rather than hung: the
// window keeps painting, and after a moment shows its sign of work.
#pragma once

#include <chrono>
#include <functional>

namespace zyr {

// Runs work on a thread of the process's pool while this thread waits for it,
// painting what needs painting and taking the messages other threads send it
// (input waits in the queue until the work is done). Once the work has run
// longer than signAfter, showSign runs here, once, with the wait cursor
// shown until the work has ended. What the work raised is raised here.
// Without a thread to be had, the work runs here.
void WaitShowingBusy(const std::function<void()>& work, const std::function<void()>& showSign,
                     std::chrono::milliseconds signAfter = std::chrono::milliseconds(500));

} // namespace zyr
