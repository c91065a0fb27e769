// Writes pieces of output on a thread of its own, so that the next piece can be
// made while the last one goes to disk. One piece is in flight at a time; the
// stream belongs to the caller and is touched only by the writing thread until
// Finish returns.
#pragma once

#include "classlib/io/Stream.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>

namespace xw {

class OverlappedWriter {
public:
    explicit OverlappedWriter(cl::Stream& output);
    // Waits for the piece in flight; its failure, if any, is dropped, as the
    // caller is already leaving by an error of its own.
    ~OverlappedWriter();
    OverlappedWriter(const OverlappedWriter&) = delete;
    OverlappedWriter& operator=(const OverlappedWriter&) = delete;

    // Waits for the previous piece, rethrows its failure, then starts writing
    // this one. The bytes must stay as they are until the next Write or Finish.
    void Write(const char* data, size_t size);
    // Waits for the last piece and rethrows the failure of any.
    void Finish();

private:
    void Run();
    void WaitIdle(std::unique_lock<std::mutex>& lock);

    cl::Stream& output_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable idle_;
    const char* data_ = nullptr;
    size_t size_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

} // namespace xw
