#include "base/spss/reader/OverlappedReader.h"
#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>

using namespace xw;

namespace {

// Bytes of a repeating pattern that shows any piece out of place.
std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return bytes;
}

// Hands out its bytes a few at a time and fails from a given place on.
class FailingStream : public cl::MemoryStream {
public:
    using cl::MemoryStream::MemoryStream;
    size_t Read(void* buffer, size_t count) override {
        if (Position() >= failAt) throw cl::EReadError(u"read failed");
        return cl::MemoryStream::Read(buffer, std::min<size_t>(count, 5));
    }
    int64_t failAt = 1 << 30;
};

} // namespace

// Reads of every size, across and within pieces, give the stream's bytes in
// order from the position it had, and then nothing.
TEST(OverlappedReader, ReadsGiveTheStreamsBytesInOrderFromItsPosition) {
    const std::string bytes = Pattern(10007);
    const struct {
        size_t piece;
        size_t depth;
        size_t read;
        int64_t start;
    } cases[] = {{64, 2, 1, 0},      {64, 4, 63, 0},          {64, 3, 65, 10},
                 {1000, 2, 4096, 3}, {1 << 16, 4, 777, 9999}, {7, 0, 100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.piece) + " " + std::to_string(c.read) + " " + std::to_string(c.start));
        cl::MemoryStream stream(bytes);
        stream.SetPosition(c.start);
        OverlappedReader reader(stream, c.piece, c.depth);
        EXPECT_EQ(reader.Size(), static_cast<int64_t>(bytes.size()));
        EXPECT_EQ(reader.Position(), c.start);
        std::string read;
        std::string buffer(c.read, '\0');
        for (size_t got; (got = reader.Read(buffer.data(), buffer.size())) > 0;) read.append(buffer, 0, got);
        EXPECT_EQ(read, bytes.substr(static_cast<size_t>(c.start)));
        EXPECT_EQ(reader.Position(), static_cast<int64_t>(bytes.size()));
        EXPECT_EQ(reader.Read(buffer.data(), buffer.size()), 0u);
    }
}

TEST(OverlappedReader, SeeksGoForwardOnly) {
    const std::string bytes = Pattern(5000);
    cl::MemoryStream stream(bytes);
    OverlappedReader reader(stream, 100, 2);
    char byte = 0;
    EXPECT_EQ(reader.Seek(1234, cl::SeekOrigin::Beginning), 1234);
    reader.ReadBuffer(&byte, 1);
    EXPECT_EQ(byte, bytes[1234]);
    EXPECT_EQ(reader.Seek(10, cl::SeekOrigin::Current), 1245);
    reader.ReadBuffer(&byte, 1);
    EXPECT_EQ(byte, bytes[1245]);
    EXPECT_THROW(reader.Seek(0, cl::SeekOrigin::Beginning), cl::EStreamError);
    EXPECT_THROW(reader.Write(&byte, 1), cl::EStreamError);
    EXPECT_EQ(reader.Seek(0, cl::SeekOrigin::End), 5000);
    EXPECT_EQ(reader.Read(&byte, 1), 0u);
}

// The bytes before the failure come whole; the read that reaches it throws
// the stream's own error.
TEST(OverlappedReader, AFailureIsThrownWhereItHappened) {
    const std::string bytes = Pattern(3000);
    FailingStream stream(bytes);
    stream.failAt = 2000;
    OverlappedReader reader(stream, 50, 3);
    std::string read(2000, '\0');
    reader.ReadBuffer(read.data(), read.size());
    EXPECT_EQ(read, bytes.substr(0, 2000));
    char byte = 0;
    EXPECT_THROW(reader.Read(&byte, 1), cl::EReadError);
}

// Left before the end, the reader stops its thread without reading the rest.
TEST(OverlappedReader, ALeftReaderStopsReading) {
    const std::string bytes = Pattern(100000);
    cl::MemoryStream stream(bytes);
    {
        OverlappedReader reader(stream, 10, 2);
        char byte = 0;
        reader.ReadBuffer(&byte, 1);
    }
    EXPECT_LT(stream.Position(), 100);
}
