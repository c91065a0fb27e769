#include "base/spss/reader/OverlappedWriter.h"

#include <utility>

namespace xw {

OverlappedWriter::OverlappedWriter(cl::Stream& output) : output_(output), thread_([this] { Run(); }) {}

OverlappedWriter::~OverlappedWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void OverlappedWriter::WaitIdle(std::unique_lock<std::mutex>& lock) {
    idle_.wait(lock, [this] { return !busy_; });
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void OverlappedWriter::Write(const char* data, size_t size) {
    {
        std::unique_lock lock(mutex_);
        WaitIdle(lock);
        data_ = data;
        size_ = size;
        busy_ = true;
    }
    work_.notify_one();
}

void OverlappedWriter::Finish() {
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
}

void OverlappedWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // A piece handed over before the stop is still written.
        work_.wait(lock, [this] { return busy_ || stop_; });
        if (!busy_) return;
        lock.unlock();
        std::exception_ptr error;
        try {
            output_.WriteBuffer(data_, size_);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        error_ = error;
        busy_ = false;
        idle_.notify_one();
    }
}

} // namespace xw
