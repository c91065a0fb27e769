/*
 * Checks line reading and writing over both memory streams and named files. The reader splits on
 * LF and drops a CR directly before it; the writer ends lines with CR LF and encodes text in the
 * system code page, while raw lines pass through as bytes. A writer on a path replaces the file
 * only when closed, so the order of Close and destruction decides what a later reader sees.
 */
#include "classlib/io/TextFile.h"
#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/CodePage.h"
#include "tests/classlib/io/TempPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Collects lines until ReadRawLine returns false. A final line without a terminator still counts,
// but a terminator at the very end adds no empty line.
std::vector<std::string> RawLines(const std::string& bytes) {
    cl::MemoryStream stream(bytes);
    cl::TextFileReader reader(stream);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadRawLine(line)) lines.push_back(line);
    return lines;
}

TEST(TextFileReader, LinesEndAtCrLfOrLf) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\n", {"a\rb"}}, // a lone CR is text
        {"\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(RawLines(c.bytes), c.lines) << c.bytes;
}

TEST(TextFileReader, ReadsLongLinesAcrossBufferRefills) {
    // One line of 200000 bytes has to be joined whole, and the short line after it shows that
    // reading resumes at the right byte.
    const std::string longLine(200000, 'x');
    EXPECT_EQ(RawLines(longLine + "\r\nend"), (std::vector<std::string>{longLine, "end"}));
}

TEST(TextFileWriter, WritesCrLfAndSystemCodePageBytes) {
    cl::MemoryStream stream;
    {
        cl::TextFileWriter writer(stream);
        writer.WriteLine(u"zażółć");
        writer.WriteRawLine("\xB3\xB1");
        writer.Write(u"end");
    }
    // The writer has left its scope by now, without a Close, and its output is in the stream. The
    // raw bytes B3 B1 arrive unconverted, and Write adds no line end.
    EXPECT_EQ(stream.Bytes(), cl::CodePage::System().FromUnicode(u"zażółć") + "\r\n\xB3\xB1\r\nend");
}

TEST(TextFileWriter, ReplacesTheFileOnlyOnClose) {
    const auto path = classlib_test::TempPath(u"text.txt");
    {
        cl::TextFileWriter writer(path);
        writer.WriteLine(u"old");
        writer.Close();
    }
    {
        cl::TextFileWriter writer(path);
        writer.WriteLine(u"new");
        // Destroyed without Close, as when an exception unwinds the writer.
    }
    EXPECT_EQ(classlib_test::Bytes(path), "old\r\n");
    cl::TextFileReader reader(path);
    cl::ustring line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, u"old");
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_TRUE(reader.Eof());
}

TEST(TextFile, ErrorsAreInOutErrors) {
    EXPECT_THROW(cl::TextFileReader(classlib_test::TempPath(u"absent.txt")), cl::EInOutError);
    const auto inMissingFolder = classlib_test::TempPath(u"absent") + cl::PathDelim + u"x.txt";
    // Braces are needed: with parentheses the statement would declare a variable named
    // inMissingFolder instead of constructing a writer from the path.
    EXPECT_THROW(cl::TextFileWriter{inMissingFolder}, cl::EInOutError);
}

} // namespace
