#include "base/spss/reader/OverlappedWriter.h"

#include <algorithm>
#include <utility>

namespace xw {

namespace {

// The bytes written between two flushes. A flush holds the thread up for a few
// milliseconds, in which the pieces in line let the maker go on.
constexpr size_t kFlushEvery = 4 << 20;

} // namespace

OverlappedWriter::OverlappedWriter(cl::Stream& output, size_t depth)
    : output_(output), depth_(std::max<size_t>(depth, 1)), thread_([this] { Run(); }) {}

OverlappedWriter::~OverlappedWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // The first piece may be being written; the others are not needed.
        if (line_.size() > 1) line_.resize(1);
    }
    work_.notify_one();
    thread_.join();
}

void OverlappedWriter::RethrowFailure() {
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void OverlappedWriter::Write(const char* data, size_t size) {
    {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return line_.size() < depth_; });
        RethrowFailure();
        line_.push_back({data, size});
    }
    work_.notify_one();
}

void OverlappedWriter::Finish() {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return line_.empty(); });
    RethrowFailure();
}

void OverlappedWriter::Run() {
    size_t unflushed = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return !line_.empty() || stop_; });
        if (line_.empty()) return;
        const Piece piece = line_.front();
        lock.unlock();
        std::exception_ptr error;
        try {
            WriteOut(piece, unflushed);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        line_.pop_front();
        if (error) {
            // What waits in line after a failed piece is not written.
            error_ = error;
            line_.clear();
        }
        room_.notify_one();
    }
}

void OverlappedWriter::WriteOut(const Piece& piece, size_t& unflushed) {
    output_.WriteBuffer(piece.data, piece.size);
    unflushed += piece.size;
    if (unflushed >= kFlushEvery) {
        output_.Flush();
        unflushed = 0;
    }
}

} // namespace xw
