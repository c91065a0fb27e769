/*
 * Checks the stream classes through the operations they share: typed reads and writes, seeking,
 * resizing and copying. Each test builds a small stream and follows its position and size from
 * call to call, so most expectations depend on the calls before them. Low-level transfers report a
 * count, while the exact ones raise when they fall short. The file tests close one stream before
 * opening the next, so later checks see what reached the disk.
 */
#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/MemoryStream.h"
#include "tests/classlib/io/TempPath.h"

#include <gtest/gtest.h>

using cl::MemoryStream;
using cl::SeekOrigin;

namespace {

// The position runs 5, 8, 9, then End-4 gives 9-4=5 and Current+2 gives 7. Shrinking to 3 pulls
// that 7 back to the new end.
TEST(MemoryStream, ReadsWritesSeeksAndResizes) {
    MemoryStream s;
    s.WriteBytes("hello");
    EXPECT_EQ(s.Position(), 5);
    EXPECT_EQ(s.Size(), 5);
    s.SetPosition(8);
    s.WriteBytes("!"); // writing past the end fills the gap with zeros
    // The explicit length 9 keeps the embedded zeros, where a plain literal would stop at "hello".
    EXPECT_EQ(s.Bytes(), std::string("hello\0\0\0!", 9));
    EXPECT_EQ(s.Seek(-4, SeekOrigin::End), 5);
    EXPECT_EQ(s.Seek(2, SeekOrigin::Current), 7);
    EXPECT_THROW(s.Seek(-1, SeekOrigin::Beginning), cl::EStreamError);
    s.SetSize(3);
    EXPECT_EQ(s.Bytes(), "hel");
    EXPECT_EQ(s.Position(), 3);
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

TEST(Stream, ShortTransfersRaiseAndRemainingBoundsEveryRead) {
    MemoryStream s(std::string("\x01\x02\x03\x04\x05", 5));
    // The first byte is the lowest, so 01 02 03 04 reads as 0x04030201 and one of the five bytes
    // is left.
    EXPECT_EQ(s.ReadInt32(), 0x04030201);
    EXPECT_EQ(s.Remaining(), 1);
    EXPECT_NO_THROW(s.RequireRemaining(1));
    EXPECT_THROW(s.RequireRemaining(2), cl::EReadError);
    char buffer[4];
    try {
        s.ReadBuffer(buffer, 2);
        FAIL();
    } catch (const cl::EReadError& e) {
        EXPECT_EQ(e.Message(), u"Stream read error");
    }
    // A position past the end is allowed. Remaining gives 0 here rather than 5-10=-5, and a plain
    // Read transfers nothing without raising.
    s.SetPosition(10);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(s.Read(buffer, 4), 0u);
    s.SetPosition(0);
    // A length field claiming more than the stream holds is refused before any allocation.
    EXPECT_THROW(s.ReadBytes(0x7FFFFFFF), cl::EReadError);
    // The refused read has not moved the position.
    EXPECT_EQ(s.Position(), 0);
}

TEST(Stream, LittleEndianValuesRoundTrip) {
    MemoryStream s;
    s.WriteInt32(-2);
    s.WriteUInt16(0xBEEF);
    s.WriteUInt8(7);
    s.WriteInt16(-300);
    // Low bytes come first: -300 is 0xFED4 and is stored as D4 FE. The sizes add up to 4+2+1+2=9,
    // which is where the next check starts.
    EXPECT_EQ(s.Bytes(), std::string("\xFE\xFF\xFF\xFF\xEF\xBE\x07\xD4\xFE", 9));
    s.WriteInt64(-3);
    s.WriteDouble(1.0);
    // 1.0 is 0x3FF0000000000000, so its six zero bytes come before F0 3F.
    EXPECT_EQ(s.Bytes().substr(9), std::string("\xFD\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
                                               "\0\0\0\0\0\0\xF0\x3F",
                                               16));
    s.SetPosition(0);
    EXPECT_EQ(s.ReadInt32(), -2);
    EXPECT_EQ(s.ReadUInt16(), 0xBEEF);
    EXPECT_EQ(s.ReadUInt8(), 7);
    EXPECT_EQ(s.ReadInt16(), -300);
    EXPECT_EQ(s.ReadInt64(), -3);
    EXPECT_EQ(s.ReadDouble(), 1.0);
}

TEST(Stream, CopyFromCopiesACountOrTheWholeSource) {
    MemoryStream source(std::string("abcdef"));
    MemoryStream target;
    source.SetPosition(2);
    // The copy starts at the source's current position, 2, and takes "cde".
    EXPECT_EQ(target.CopyFrom(source, 3), 3);
    EXPECT_EQ(target.Bytes(), "cde");
    EXPECT_EQ(target.CopyFrom(source, 0), 6); // 0: everything from the start
    EXPECT_EQ(target.Bytes(), "cdeabcdef");
    source.SetPosition(4);
    // From position 4 only "ef" is left, so an exact count of 3 cannot be met.
    EXPECT_THROW(target.CopyFrom(source, 3), cl::EReadError);
}

TEST(ReadOnlyMemoryStream, ReadsButRefusesWrites) {
    static const char data[] = "resource";
    cl::ReadOnlyMemoryStream s(data, 8);
    EXPECT_EQ(s.ReadBytes(3), "res");
    try {
        s.WriteBytes("x");
        FAIL();
    } catch (const cl::EStreamError& e) {
        EXPECT_EQ(e.Message(), u"Can't write to a read-only resource stream");
    }
    EXPECT_THROW(s.SetSize(1), cl::EStreamError);
    EXPECT_EQ(s.Seek(0, SeekOrigin::End), 8);
}

TEST(MemoryStream, LoadsAndSavesFiles) {
    const auto path = classlib_test::TempPath(u"memory.bin");
    // A zero, a high byte and a CR LF pair would each reveal a save or load that treated the
    // content as text.
    MemoryStream out(std::string("\x00\xFF\r\n", 4));
    out.SaveToFile(path);
    MemoryStream in;
    in.LoadFromFile(path);
    EXPECT_EQ(in.Bytes(), out.Bytes());
    EXPECT_EQ(in.Position(), 0);
}

TEST(FileStream, CreatesOpensAndSeeksWith64BitPositions) {
    const auto path = classlib_test::TempPath(u"file.bin");
    {
        cl::FileStream f(path, cl::fmCreate);
        f.WriteBytes("0123456789");
        EXPECT_EQ(f.Size(), 10);
        f.SetSize(4);
        EXPECT_EQ(f.Size(), 4);
    }
    {
        cl::FileStream f(path, cl::fmOpenReadWrite | cl::fmShareDenyWrite);
        EXPECT_EQ(f.ReadBytes(4), "0123");
        // The shift is done in 64 bits. The low 32 bits of the result are all zero, so a position
        // cut to 32 bits would come back as 0.
        const std::int64_t far = std::int64_t{5} << 32;
        EXPECT_EQ(f.Seek(far, SeekOrigin::Beginning), far);
        EXPECT_EQ(f.Position(), far);
        EXPECT_EQ(f.Remaining(), 0);
        // Seeking far past the end did not lengthen the file. Writing at 2 replaces "23", which
        // leaves the four bytes "01xy" that the reopened stream finds.
        f.SetPosition(2);
        f.WriteBytes("xy");
    }
    cl::FileStream f(path, cl::fmOpenRead | cl::fmShareDenyNone);
    EXPECT_EQ(f.ReadBytes(4), "01xy");
    EXPECT_THROW(f.ReadBytes(1), cl::EReadError);
    // On a stream opened for reading, Write reports zero bytes, and WriteBytes turns that
    // shortfall into an exception.
    EXPECT_EQ(f.Write("z", 1), 0u);
    EXPECT_THROW(f.WriteBytes("z"), cl::EWriteError);
}

TEST(FileStream, OpenAndCreateErrorsNameTheFile) {
    const auto missing = classlib_test::TempPath(u"no-such-file.dat");
    try {
        cl::FileStream f(missing, cl::fmOpenRead);
        FAIL();
    } catch (const cl::EFOpenError& e) {
        EXPECT_NE(e.Message().find(u"Cannot open file \"" + missing + u"\""), cl::ustring::npos);
    }
    // A create fails here because the parent folder does not exist.
    const auto badFolder = classlib_test::TempPath(u"no-such-folder") + cl::PathDelim + u"x.dat";
    try {
        cl::FileStream f(badFolder, cl::fmCreate);
        FAIL();
    } catch (const cl::EFCreateError& e) {
        EXPECT_NE(e.Message().find(badFolder), cl::ustring::npos);
    }
}

} // namespace
