// Writes pieces of output on a thread of its own, so that the next pieces can be
// made while the last ones go to disk. Up to a given number of pieces wait in
// line; every few megabytes the thread also pushes what it wrote to the disk, so
// that the flush that ends the file finds little left to do. The stream belongs
// to the caller and is touched only by the writing thread until Finish returns.
#pragma once

#include "classlib/io/Stream.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace xw {

class OverlappedWriter {
public:
    // At most depth pieces (at least one) are handed over and not yet written.
    OverlappedWriter(cl::Stream& output, size_t depth);
    // Drops the pieces in line but the first and waits for that one; its
    // failure, if any, is dropped, as the caller is already leaving by an error
    // of its own.
    ~OverlappedWriter();
    OverlappedWriter(const OverlappedWriter&) = delete;
    OverlappedWriter& operator=(const OverlappedWriter&) = delete;

    // Waits while depth pieces are in line, rethrows the failure of any earlier
    // piece, then puts this one in line. The bytes must stay as they are until
    // depth more Writes have returned, or Finish has.
    void Write(const char* data, size_t size);
    // Waits for every piece and rethrows the failure of any.
    void Finish();

private:
    struct Piece {
        const char* data;
        size_t size;
    };

    void Run();
    void WriteOut(const Piece& piece, size_t& unflushed);
    void RethrowFailure();

    cl::Stream& output_;
    const size_t depth_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable room_;
    // The piece at the front is the one being written.
    std::deque<Piece> line_;
    bool stop_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

} // namespace xw
