/*
 * Checks the script writers in two ways: by the exact bytes they leave in a memory stream, and by
 * a round trip through TWNTScanner. For the round trip, Generate builds a random tree of Node
 * values, Write turns it into script text and ReadBack walks the same tree against the scanner.
 * Write and ReadBack must therefore visit names, values and children in the same order. OneLine
 * supplies the form in which the scanner is expected to return a string.
 */
#include "scanner/script/WNTStreams.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/CodePage.h"
#include "scanner/script/TWNTScanner.h"
#include "tests/scanner/script/ScannerTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace scan;

namespace {

using scanner_test::Describe;

class WNTStreamsTest : public testing::Test {
protected:
    void SetUp() override { scanner_test::UseEnglish(); }
    // GoogleTest builds a new fixture for each test, so this stream starts empty and its whole
    // content can be compared.
    cl::MemoryStream out;
};

// The indent is passed by reference and runs 0, 2, 4, 2, 0 here: a definition's opening line is
// written before the step in, its End after the step out.
TEST_F(WNTStreamsTest, NestedDefinitionsAreIndentedByTwo) {
    int indent = 0;
    WriteDefBegin(out, indent, u"A", u"");
    WriteValueInteger(out, indent, u"N", u"", 5);
    WriteDefBegin(out, indent, u"B", u"");
    WriteValueBoolean(out, indent, u"F", u"", true);
    WriteDefEnd(out, indent, u"");
    WriteDefEnd(out, indent, u"");
    EXPECT_EQ(indent, 0);
    EXPECT_EQ(out.Bytes(), "Set A\r\n"
                           "  N = 5;\r\n"
                           "  Set B\r\n"
                           "    F = 1;\r\n"
                           "  End;\r\n"
                           "End;\r\n");
}

TEST_F(WNTStreamsTest, EveryRoutineWritesExactBytes) {
    struct Case {
        const char* name;
        std::function<void(cl::Stream&)> write;
        std::string bytes;
    };
    // The code page row expects "?" for U+4E00 but converts U+00E9 with the same system code page
    // the writer uses, so its expected byte follows the machine's setting.
    const Case cases[] = {
        {"quote inside a string", [](cl::Stream& f) { WriteValueString(f, 2, u"P", u"", u"a\"b"); },
         "  P = \"a\"\"b\";\r\n"},
        {"empty string", [](cl::Stream& f) { WriteValueString(f, 0, u"P", u"", u""); }, "P = \"\";\r\n"},
        {"negative integer", [](cl::Stream& f) { WriteValueInteger(f, 0, u"Upper", u"", -7); }, "Upper = -7;\r\n"},
        {"false", [](cl::Stream& f) { WriteValueBoolean(f, 4, u"F", u"", false); }, "    F = 0;\r\n"},
        {"comment", [](cl::Stream& f) { WriteValueInteger(f, 0, u"N", u"count", 3); }, "N = 3; // count\r\n"},
        {"raw list", [](cl::Stream& f) { WriteValueRaw(f, 0, u"VarList", u"", u"Q1, Q2"); }, "VarList = Q1, Q2;\r\n"},
        {"identifier", [](cl::Stream& f) { WriteValueIdentifier(f, 0, u"Id", u"", u"q7"); }, "Id = q7;\r\n"},
        {"empty line", [](cl::Stream& f) { WriteEmptyLn(f); }, "\r\n"},
        {"empty text", [](cl::Stream& f) { WriteText(f, u""); }, ""},
        {"text line", [](cl::Stream& f) { WriteTextLn(f, u"x"); }, "x\r\n"},
        {"indented line", [](cl::Stream& f) { WriteIndentedLn(f, 3, u"x"); }, "   x\r\n"},
        {"definition with comments",
         [](cl::Stream& f) {
             // The definition writers change the indent they are given, so the row needs a
             // variable of its own: 4 becomes 6 after the opening line and is 4 again when End is
             // written.
             int indent = 4;
             WriteDefBegin(f, indent, u"Q", u"start");
             WriteDefEnd(f, indent, u"end");
         },
         "    Set Q // start\r\n    End; // end\r\n"},
        {"code page", [](cl::Stream& f) { WriteValueString(f, 0, u"P", u"", u"\u00e9\u4e00"); },
         "P = \"" + cl::CodePage::System().FromUnicode(u"\u00e9") + "?\";\r\n"},
    };
    for (const Case& c : cases) {
        cl::MemoryStream stream;
        c.write(stream);
        EXPECT_EQ(stream.Bytes(), c.bytes) << c.name;
    }
}

TEST_F(WNTStreamsTest, DefinitionPairKeepsTheIndent) {
    int indent = 4;
    WriteDefBegin(out, indent, u"X", u"");
    EXPECT_EQ(indent, 6);
    WriteDefEnd(out, indent, u"");
    EXPECT_EQ(indent, 4);
}

// Both CR LF and a bare LF must be refused, and the size of 0 shows that not even the name was
// written before the exception.
TEST_F(WNTStreamsTest, MultiLineStringValueIsRefusedBeforeWriting) {
    EXPECT_THROW(WriteValueString(out, 0, u"P", u"", u"a\r\nb"), cl::EAssertionFailed);
    EXPECT_THROW(WriteValueString(out, 0, u"P", u"", u"a\nb"), cl::EAssertionFailed);
    EXPECT_EQ(out.Size(), 0);
}

// A generated script, remembered as the values the reader must give back.
struct Node {
    cl::ustring name;
    // Runs parallel to strings: Generate adds one entry to each per step, and Write and ReadBack
    // use one index for both.
    std::vector<std::pair<cl::ustring, std::int32_t>> integers;
    std::vector<std::pair<cl::ustring, cl::ustring>> strings;
    std::vector<Node> children;
};

// Depth runs from 0 to 3, giving names from DefA to DefD, and the recursion stops there. The
// shared counter keeps names distinct within one script.
Node Generate(std::mt19937& random, int depth, int& counter) {
    Node node;
    node.name =
        u"Def" + cl::ustring(1, static_cast<char16_t>(u'A' + depth)) + scanner_test::Wide(std::to_string(counter++));
    const int values = static_cast<int>(random() % 4);
    for (int i = 0; i < values; ++i) {
        // The cast keeps the generator's full 32 bits, so about half of the values are negative.
        const auto value = static_cast<std::int32_t>(random());
        node.integers.emplace_back(u"I" + scanner_test::Wide(std::to_string(counter++)), value);
        cl::ustring text;
        const int length = static_cast<int>(random() % 12);
        static constexpr char16_t kChars[] = u"ab \"\";/*//<<>>$@-=,\\n";
        // The subtraction leaves out the terminating null. The last two characters are a backslash
        // and an "n", not a line break, which WriteValueString would refuse.
        for (int k = 0; k < length; ++k) text.push_back(kChars[random() % (sizeof kChars / sizeof kChars[0] - 1)]);
        node.strings.emplace_back(u"S" + scanner_test::Wide(std::to_string(counter++)), text);
    }
    if (depth < 3)
        for (int i = static_cast<int>(random() % 3); i > 0; --i)
            node.children.push_back(Generate(random, depth + 1, counter));
    return node;
}

void Write(cl::Stream& f, int& indent, const Node& node) {
    WriteDefBegin(f, indent, node.name, u"def " + node.name);
    for (std::size_t i = 0; i < node.integers.size(); ++i) {
        // Values with an odd index get a comment holding quotes and a second "//", which the
        // reader has to skip whole.
        WriteValueInteger(f, indent, node.integers[i].first, i % 2 ? u"note \"x\" // y" : u"", node.integers[i].second);
        WriteValueString(f, indent, node.strings[i].first, u"", node.strings[i].second);
    }
    for (const Node& child : node.children) Write(f, indent, child);
    WriteDefEnd(f, indent, u"");
}

// The reader's view of a string value: single blanks, none beside "\n".
cl::ustring OneLine(const cl::ustring& value) {
    cl::ustring single;
    for (char16_t c : value)
        if (!(c == u' ' && !single.empty() && single.back() == u' ')) single.push_back(c);
    // With \n standing for the two characters, "a  \n b" has become "a \n b" by now; the first
    // pair makes it "a\n b" and the second "a\nb".
    for (const auto& [from, to] : {std::pair<cl::ustring, cl::ustring>{u" \\n", u"\\n"}, {u"\\n ", u"\\n"}})
        for (std::size_t at = single.find(from); at != cl::ustring::npos; at = single.find(from, at))
            single.replace(at, from.size(), to);
    return single;
}

// A failed ASSERT leaves only the current call, so a parent goes on after a child has failed.
void ReadBack(TWNTScanner& reader, const Node& node) {
    ASSERT_TRUE(reader.AcceptDef(node.name)) << scanner_test::Narrow(node.name);
    for (std::size_t i = 0; i < node.integers.size(); ++i) {
        std::int32_t value = 0;
        ASSERT_TRUE(reader.AcceptValueInteger(node.integers[i].first, value));
        EXPECT_EQ(value, node.integers[i].second);
        cl::ustring text;
        ASSERT_TRUE(reader.AcceptValueString(node.strings[i].first, text, false, nullptr));
        EXPECT_EQ(text, OneLine(node.strings[i].second));
    }
    for (const Node& child : node.children) ReadBack(reader, child);
    ASSERT_TRUE(reader.Accept<TWNTTokenDefEnd>());
    ASSERT_TRUE(reader.Accept<TWNTTokenInstrSep>());
}

TEST_F(WNTStreamsTest, GeneratedScriptsReadBack) {
    // The seed is fixed and the raw output is reduced with %, because the standard distributions
    // may differ between libraries; a failing round comes back the same on each run.
    std::mt19937 random(20261212);
    for (int round = 0; round < 200; ++round) {
        int counter = 0;
        std::vector<Node> script;
        for (int i = 1 + static_cast<int>(random() % 3); i > 0; --i) script.push_back(Generate(random, 0, counter));
        cl::MemoryStream stream;
        int indent = 0;
        for (const Node& node : script) {
            Write(stream, indent, node);
            WriteEmptyLn(stream);
        }
        ASSERT_EQ(indent, 0);
        TPYMMsgList strict(0, 1);
        // Writing left the position at the end, so it goes back to the start before the scanner
        // reads.
        stream.SetPosition(0);
        auto reader = TPYMScanner::CreateFromStream<TWNTScanner>(stream, &strict);
        reader->NextToken();
        for (const Node& node : script) ReadBack(*reader, node);
        EXPECT_TRUE(reader->CurTokenIs(&TPYMTokenEOF::StaticClassInfo()));
        EXPECT_EQ(strict.Count(), 0) << stream.Bytes();
        // Stops at the first bad script, since failures inside ReadBack do not end this test by
        // themselves.
        if (HasFailure()) break;
    }
}

TEST_F(WNTStreamsTest, ExtremeIntegersReadBack) {
    // The smallest value is written as a subtraction because 2147483648 does not fit an int, and
    // the braced list needs one type throughout.
    for (std::int32_t value : {0, -1, 2147483647, -2147483647 - 1}) {
        cl::MemoryStream stream;
        WriteValueInteger(stream, 0, u"V", u"", value);
        TPYMMsgList strict(0, 1);
        stream.SetPosition(0);
        auto reader = TPYMScanner::CreateFromStream<TWNTScanner>(stream, &strict);
        reader->NextToken();
        // Starts at a number that is not in the list, so a reader that left it alone would be
        // noticed.
        std::int32_t read = 1;
        EXPECT_TRUE(reader->AcceptValueInteger(u"V", read));
        EXPECT_EQ(read, value);
    }
}

} // namespace
