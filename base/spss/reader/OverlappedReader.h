// Reads a stream ahead on a thread of its own, a few pieces at a time, so that
// the bytes of one piece are decoded while the next ones are read. It reads
// forward only, from the stream's position when it is made to the stream's
// end; the stream belongs to the caller and is touched only by the reading
// thread until the reader is destroyed. A failure of the stream is thrown by
// the Read that reaches the place it happened.
#pragma once

#include "classlib/io/Stream.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace xw {

class OverlappedReader : public cl::Stream {
public:
    // depth pieces (at least two) of pieceSize bytes are read ahead at most.
    OverlappedReader(cl::Stream& input, std::size_t pieceSize, std::size_t depth);
    // Stops the reading thread after the piece it is reading.
    ~OverlappedReader() override;
    OverlappedReader(const OverlappedReader&) = delete;
    OverlappedReader& operator=(const OverlappedReader&) = delete;

    std::size_t Read(void* buffer, std::size_t count) override;
    // Not a stream to write: these raise EStreamError.
    std::size_t Write(const void* buffer, std::size_t count) override;
    void SetSize(std::int64_t size) override;
    // Forward only: the bytes between are read and dropped. A place before the
    // position raises EStreamError.
    std::int64_t Seek(std::int64_t offset, cl::SeekOrigin origin) override;
    std::int64_t Position() const override { return position_; }
    std::int64_t Size() const override { return size_; }

private:
    struct Piece {
        std::vector<char> bytes;
        std::size_t size = 0;
    };

    void Run();
    // The piece being read from, waiting for the reading thread when needed;
    // nullptr at the end.
    Piece* Current();
    void GiveBack();

    cl::Stream& input_;
    const std::int64_t size_;
    std::int64_t position_;
    std::vector<Piece> pieces_;
    std::mutex mutex_;
    std::condition_variable filled_;
    std::condition_variable emptied_;
    // Pieces read and not yet used up, in order; the front one is being used.
    std::deque<Piece*> ready_;
    std::vector<Piece*> free_;
    std::size_t used_ = 0; // bytes of the front piece already read
    bool ended_ = false; // the reading thread has read its last piece
    bool stop_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

} // namespace xw
