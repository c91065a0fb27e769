/*
 * Pieces circulate between two lists: the reading thread takes an empty one from free_, fills it
 * and queues it on ready_, and Read copies from the front of ready_ and gives each used-up piece
 * back. One mutex guards both lists and the end, stop and error marks, with a condition variable
 * for each direction. Seek moves forward by calling Read without a buffer.
 */
#include "base/spss/reader/OverlappedReader.h"

#include "classlib/core/Exception.h"

#include <algorithm>
#include <cstring>

namespace xw {

OverlappedReader::OverlappedReader(cl::Stream& input, std::size_t pieceSize, std::size_t depth)
    : input_(input), size_(input.Size()), position_(input.Position()), pieces_(std::max<std::size_t>(depth, 2)) {
    for (Piece& piece : pieces_) {
        piece.bytes.resize(std::max<std::size_t>(pieceSize, 1));
        free_.push_back(&piece);
    }
    // Started once free_ holds every piece; the pointers stay good because pieces_ never changes
    // size afterwards.
    thread_ = std::thread([this] { Run(); });
}

OverlappedReader::~OverlappedReader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    emptied_.notify_one();
    thread_.join();
}

void OverlappedReader::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        emptied_.wait(lock, [this] { return stop_ || !free_.empty(); });
        if (stop_) return;
        Piece* piece = free_.back();
        free_.pop_back();
        // The piece is in neither list now, so it can be filled without the lock while the caller
        // uses the ready ones.
        lock.unlock();
        std::exception_ptr error;
        try {
            piece->size = input_.Read(piece->bytes.data(), piece->bytes.size());
        } catch (...) {
            error = std::current_exception();
            piece->size = 0;
        }
        lock.lock();
        if (error) {
            error_ = error;
            ended_ = true;
        } else if (piece->size == 0) {
            ended_ = true;
        }
        // An empty piece never gets into ready_, so each pass of the loop in Read takes at least
        // one byte.
        if (piece->size != 0) ready_.push_back(piece);
        filled_.notify_one();
        if (ended_) return;
    }
}

OverlappedReader::Piece* OverlappedReader::Current() {
    std::unique_lock lock(mutex_);
    filled_.wait(lock, [this] { return !ready_.empty() || ended_; });
    // Ready pieces go before the error, which stays set and is thrown again by later calls.
    if (!ready_.empty()) return ready_.front();
    if (error_) std::rethrow_exception(error_);
    return nullptr;
}

void OverlappedReader::GiveBack() {
    {
        std::lock_guard lock(mutex_);
        free_.push_back(ready_.front());
        ready_.pop_front();
        used_ = 0;
    }
    emptied_.notify_one();
}

std::size_t OverlappedReader::Read(void* buffer, std::size_t count) {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        Piece* piece = Current();
        if (piece == nullptr) break;
        // With 4-byte pieces and used_ at 3, a Read of 6 takes 1, 4 and 1 bytes and leaves used_
        // at 1.
        const std::size_t take = std::min(count - done, piece->size - used_);
        if (out != nullptr) std::memcpy(out + done, piece->bytes.data() + used_, take);
        done += take;
        used_ += take;
        if (used_ == piece->size) GiveBack();
    }
    position_ += static_cast<std::int64_t>(done);
    return done;
}

std::size_t OverlappedReader::Write(const void*, std::size_t) {
    throw cl::EStreamError(u"A stream read ahead cannot be written");
}

void OverlappedReader::SetSize(std::int64_t) {
    throw cl::EStreamError(u"A stream read ahead cannot be written");
}

std::int64_t OverlappedReader::Seek(std::int64_t offset, cl::SeekOrigin origin) {
    const std::int64_t target = SeekTarget(position_, size_, offset, origin);
    if (target < position_) throw cl::EStreamError(u"A stream read ahead cannot go back");
    // From position 10 of 100, a target of 150 drops 90 bytes, and position_ still ends at 150.
    const std::int64_t skipped = std::min(target, size_) - position_;
    for (std::int64_t left = skipped; left > 0;) {
        const std::size_t got = Read(nullptr, static_cast<std::size_t>(std::min<std::int64_t>(left, 1 << 20)));
        if (got == 0) break;
        left -= static_cast<std::int64_t>(got);
    }
    position_ = std::max(position_, target);
    return position_;
}

} // namespace xw
