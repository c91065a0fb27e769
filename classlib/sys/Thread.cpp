#include "classlib/sys/Thread.h"

#include "classlib/core/components/CallOut.h"

namespace cl {

Thread::~Thread() {
    TerminateAndWait();
}

void Thread::Start() {
    if (started_) return;
    started_ = true;
    thread_ = std::thread([this] { Run(); });
}

void Thread::WaitFor() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void Thread::TerminateAndWait() noexcept {
    Terminate();
    try {
        WaitFor();
    } catch (...) {}
}

void Thread::Run() noexcept {
    try {
        Execute();
    } catch (...) {
        fatal_ = std::current_exception();
    }
    try {
        // The object outlives this body (its destructor joins the thread), so
        // finished_ may still be written after the handler.
        CallOutLast(OnTerminate);
    } catch (...) {
        if (!fatal_) fatal_ = std::current_exception();
    }
    finished_ = true;
}

} // namespace cl
