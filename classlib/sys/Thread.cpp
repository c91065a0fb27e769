#include "classlib/sys/Thread.h"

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
        if (OnTerminate) OnTerminate();
    } catch (...) {
        if (!fatal_) fatal_ = std::current_exception();
    }
    finished_ = true;
}

} // namespace cl
