// Runs calls of worker threads on the user-interface thread: a worker hands a
// call over and waits until the thread that made the synchronizer has run it
// from its message loop. Cancelling (or destroying) the synchronizer drops the
// calls still waiting, so none reaches an owner that is going away, and frees
// their workers. Owns its hidden window; make and destroy it on the UI thread,
// and only once no worker can still call Synchronize.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/window/UtilityWindow.h"

#include <windows.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace cl {

class Synchronizer {
public:
    Synchronizer();
    Synchronizer(const Synchronizer&) = delete;
    Synchronizer& operator=(const Synchronizer&) = delete;
    ~Synchronizer();

    // Runs call on the user-interface thread and waits until it has run (at
    // once when called there). False when it was dropped instead: the
    // synchronizer was cancelled before the call's turn came. What call
    // throws goes to the exception display, never back to the worker.
    bool Synchronize(std::function<void()> call);
    // Drops every waiting call and refuses later ones. Any thread.
    void Cancel();
    bool Cancelled() const;

private:
    struct Request;
    void RunWaiting();

    DWORD uiThread_;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Request>> waiting_;
    std::shared_ptr<Request> running_; // the call running on the UI thread
    bool cancelled_ = false;
    LifeMark life_;
    std::unique_ptr<UtilityWindow> window_;
};

} // namespace cl
