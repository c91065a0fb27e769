#include "base/spss/reader/OverlappedWriter.h"
#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace xw;

namespace {

// Keeps what is written, slower than the maker fills pieces, and notes the
// bytes written at each flush. Fails its writes or flushes from a given one on.
class SlowStream : public cl::MemoryStream {
public:
    size_t Write(const void* buffer, size_t count) override {
        if (++writes_ > failWritesAfter_) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return cl::MemoryStream::Write(buffer, count);
    }
    void Flush() override {
        if (++flushes_ > failFlushesAfter_) throw cl::EWriteError(u"flush failed");
        flushedAt.push_back(Size());
    }

    int failWritesAfter_ = 1 << 30;
    int failFlushesAfter_ = 1 << 30;
    std::vector<int64_t> flushedAt;

private:
    int writes_ = 0;
    int flushes_ = 0;
};

constexpr size_t kDepth = 3;

// Writes pieces of the given size, each filled with its own letter, through
// kDepth + 1 buffers used in turn, as the contract allows; returns the expected output.
std::string WritePieces(OverlappedWriter& writer, int count, size_t size) {
    std::vector<std::string> buffers(kDepth + 1);
    std::string expected;
    for (int i = 0; i < count; ++i) {
        std::string& buffer = buffers[static_cast<size_t>(i) % buffers.size()];
        buffer.assign(size, static_cast<char>('a' + i % 26));
        expected += buffer;
        writer.Write(buffer.data(), buffer.size());
    }
    writer.Finish();
    return expected;
}

} // namespace

TEST(OverlappedWriter, PiecesArriveWholeAndInOrderWhileTheirBuffersAreReused) {
    SlowStream output;
    OverlappedWriter writer(output, kDepth);
    const std::string expected = WritePieces(writer, 40, 1000);
    EXPECT_EQ(output.Bytes(), expected);
}

TEST(OverlappedWriter, WrittenBytesArePushedToTheDiskAlongTheWay) {
    SlowStream output;
    OverlappedWriter writer(output, kDepth);
    constexpr size_t kPiece = 1 << 20;
    const std::string expected = WritePieces(writer, 20, kPiece);
    ASSERT_EQ(output.Bytes().size(), expected.size());
    ASSERT_FALSE(output.flushedAt.empty());
    // Not only at the end: the end's flush is the caller's.
    EXPECT_LT(output.flushedAt.front(), static_cast<int64_t>(expected.size()));
    for (const int64_t at : output.flushedAt) EXPECT_EQ(at % static_cast<int64_t>(kPiece), 0) << at;
}

TEST(OverlappedWriter, AFailedWriteOrFlushFailsTheNextCallAndDropsThePiecesInLine) {
    const struct {
        int failWritesAfter;
        int failFlushesAfter;
        const char* what;
    } cases[] = {
        {0, 1 << 30, "first write"},
        {2, 1 << 30, "third write"},
        {1 << 30, 0, "first flush"},
    };
    for (const auto& c : cases) {
        SlowStream output;
        output.failWritesAfter_ = c.failWritesAfter;
        output.failFlushesAfter_ = c.failFlushesAfter;
        int64_t writtenAtTheFailure = -1;
        {
            OverlappedWriter writer(output, kDepth);
            try {
                WritePieces(writer, 12, 1 << 20);
            } catch (const cl::EWriteError&) {
                writtenAtTheFailure = output.Size();
            }
        }
        ASSERT_GE(writtenAtTheFailure, 0) << c.what;
        EXPECT_EQ(output.Size(), writtenAtTheFailure) << c.what;
        EXPECT_LT(output.Size(), 12 << 20) << c.what;
    }
}
