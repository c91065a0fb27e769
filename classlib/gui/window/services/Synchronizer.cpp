/*
 * Passes calls from worker threads to the thread that built the object. A worker queues a shared
 * request, posts a message to the hidden window and sleeps until the request is done, while the
 * window's handler drains the queue in order. One mutex guards the queue and the flags, and it is
 * released while a call runs.
 */
#include "classlib/gui/window/services/Synchronizer.h"

#include "classlib/core/ExceptionSink.h"

namespace cl {

namespace {
constexpr UINT kRunWaitingCalls = WM_APP + 0x31;
} // namespace

// Cancel sets done alone, so a request dropped from the queue returns false, while one already
// running returns true because ran was set before its call began.
struct Synchronizer::Request {
    std::function<void()> call;
    bool done = false;
    bool ran = false;
};

Synchronizer::Synchronizer() : uiThread_(::GetCurrentThreadId()) {
    window_ = std::make_unique<UtilityWindow>([this](TMessage& m) {
        if (m.Msg == kRunWaitingCalls)
            RunWaiting();
        else
            window_->Default(m);
    });
}

Synchronizer::~Synchronizer() {
    Cancel();
}

bool Synchronizer::Synchronize(std::function<void()> call) {
    // Waiting here would block the very message loop that has to run the call.
    if (::GetCurrentThreadId() == uiThread_) {
        if (Cancelled()) return false;
        GuardBoundary(call);
        return true;
    }
    auto request = std::make_shared<Request>();
    request->call = std::move(call);
    std::unique_lock lock(mutex_);
    if (cancelled_) return false;
    waiting_.push_back(request);
    ::PostMessageW(window_->Handle(), kRunWaitingCalls, 0, 0);
    finished_.wait(lock, [&] { return request->done; });
    return request->ran;
}

void Synchronizer::Cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    for (auto& request : waiting_) request->done = true;
    waiting_.clear();
    // A call running now frees its worker too, so a teardown inside the call
    // may wait for that worker.
    if (running_) running_->done = true;
    finished_.notify_all();
}

bool Synchronizer::Cancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void Synchronizer::RunWaiting() {
    // One message drains the whole queue; messages posted for calls already run find it empty.
    for (;;) {
        std::shared_ptr<Request> request;
        {
            std::lock_guard lock(mutex_);
            if (waiting_.empty()) return;
            request = waiting_.front();
            waiting_.pop_front();
        }
        // The call may destroy this synchronizer (its owner going away).
        const Survival alive{{&life_}};
        {
            std::lock_guard lock(mutex_);
            request->ran = true;
            running_ = request;
        }
        GuardBoundary(request->call);
        // After destruction no member may be touched; the destructor's Cancel has already released
        // the worker through running_.
        if (!alive) return;
        std::lock_guard lock(mutex_);
        running_.reset();
        request->done = true;
        finished_.notify_all();
    }
}

} // namespace cl
