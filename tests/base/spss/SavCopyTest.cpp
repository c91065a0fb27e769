#include "base/XWLang.h"
#include "base/spss/reader/SavFormatError.h"
#include "classlib/io/Paths.h"
#include "classlib/io/TempFileLedger.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Utf8.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/base/spss/SavTestHelpers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

using namespace xw;

namespace {

std::string Unit(const std::string& text) {
    std::string unit = text;
    unit.resize(8, ' ');
    return unit;
}

std::string WriteTempFile(const std::string& name, const std::string& bytes) {
    const std::string path = testing_support::TempDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

} // namespace

TEST(SavCopy, CompressedCodesFillTheRecord) {
    SavBuilder file;
    // Codes after the end of data are not read.
    file.Header(1, 1).Numeric("A", 3).Numeric("B", 2).End().Commands({101, 255, 252, 101, 101, 0, 0, 0});
    EXPECT_EQ(CopySav(file.bytes), "  1  \r\n");
}

TEST(SavCopy, CompressedCodesTable) {
    SavBuilder file;
    file.Header(2, 1)
        .Numeric("N", 5, 1)
        .String("S", 10)
        .End()
        .Commands({253, 253, 254, 1, 254, 254, 252, 0})
        .Double(2.25)
        .Raw("ABC\tEFGH");
    // Case 1: raw 2.25 (half away from zero: 2.3), a raw unit then spaces for S.
    // Case 2: code 1 is 1 - 100 = -99, S is two units of spaces.
    EXPECT_EQ(CopySav(file.bytes), Localized("  2.3ABC EFGH  \r\n-99.0          \r\n"));
}

// The codes of compressed data count from the bias the file's header gives;
// a raw unit of the same value reads alike. A bias no whole number is refused.
TEST(SavCopy, CompressedCodesCountFromTheFilesBias) {
    for (const double bias : {100.0, 0.0, 50.0, 200.0}) {
        SavBuilder file;
        file.Header(1, 1, 0, 2, 0, bias).Numeric("A", 3).Numeric("B", 3).End();
        file.Commands({static_cast<int>(7 + bias), 253, 252, 0, 0, 0, 0, 0}).Double(7);
        EXPECT_EQ(CopySav(file.bytes), "  7  7\r\n") << "bias " << bias;
    }
    for (const double bias : {0.5, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        SavBuilder file;
        file.Header(1, 1, 0, 2, 0, bias).Numeric("A", 3).End().Commands({101, 252, 0, 0, 0, 0, 0, 0});
        EXPECT_THROW(CopySav(file.bytes), ESAVFormatError) << "bias " << bias;
    }
}

TEST(SavCopy, CodesOfLikeFieldsAcrossBlocksAndBetweenOtherUnits) {
    SavBuilder file;
    file.Header(2, 1);
    for (int i = 1; i <= 10; ++i) file.Numeric(testing_support::Numbered("N", i), 2);
    // Case 1: ten codes over two blocks. Case 2: a code, a missing value, a raw
    // value, padding, then codes again into a third block.
    file.End()
        .Commands({101, 102, 103, 104, 105, 106, 107, 108})
        .Commands({109, 110, 111, 255, 253, 0, 100, 105})
        .Double(42)
        .Commands({106, 107, 108, 109, 110, 0, 0, 0});
    EXPECT_EQ(CopySav(file.bytes), " 1 2 3 4 5 6 7 8 910\r\n11  42 0 5 6 7 8 910\r\n");
}

TEST(SavCopy, StringsAreCutToTheirWidthAndLineBreaksBlanked) {
    SavBuilder file;
    file.Header(2)
        .String("S", 10)
        .Numeric("N", 1)
        .End()
        .Raw("ABCDEFGH")
        .Raw(Unit("IJ"))
        .Double(7)
        .Raw("a\rb\nc\tde")
        .Raw(Unit("xyz"))
        .Double(12);
    EXPECT_EQ(CopySav(file.bytes), "ABCDEFGHIJ7\r\na b c dexy*\r\n");
}

TEST(SavCopy, PaddingOfAStringsLastUnitNeverShowsInTheNextField) {
    // Strings of 3 and 5 bytes, each followed by a number, as both layouts store them.
    const auto dictionary = [](SavBuilder& file) {
        file.String("S", 3).Numeric("N", 8).String("T", 5).Numeric("M", 8).End();
    };
    SavBuilder plain;
    dictionary(plain.Header(1));
    plain.Raw("ABC~~~~~").Double(7).Raw("xy\tz!~~~").Double(12);
    SavBuilder compressed;
    dictionary(compressed.Header(1, 1));
    compressed.Commands({253, 107, 253, 112, 0, 0, 0, 0}).Raw("ABC~~~~~").Raw("xy\tz!~~~");
    for (const SavBuilder* file : {&plain, &compressed})
        EXPECT_EQ(CopySav(file->bytes), "ABC       7xy z!      12\r\n") << (file == &plain ? "plain" : "compressed");
}

TEST(SavCopy, RawNumbersInAndAroundTheRangeOfCodesReadAsAnyNumber) {
    // Raw values, whole ones from -99 to 151 among them, in both layouts.
    const double values[][3] = {{-0.0, -0.0, 0}, {151, -99, 7}, {152, 1e-15, 9.5}, {-100, 150.5, -1}};
    SavBuilder plain;
    plain.Header(4).Numeric("A", 4).Numeric("B", 6, 2).Numeric("C", 1).End();
    SavBuilder compressed;
    compressed.Header(4, 1).Numeric("A", 4).Numeric("B", 6, 2).Numeric("C", 1).End();
    for (const auto& row : values) {
        compressed.Commands({253, 253, 253, 0, 0, 0, 0, 0});
        for (double value : row) {
            plain.Double(value);
            compressed.Double(value);
        }
    }
    const std::string expected = Localized("   0  0.000\r\n 151-99.007\r\n 152  0.00*\r\n-100150.50*\r\n");
    for (const SavBuilder* file : {&plain, &compressed})
        EXPECT_EQ(CopySav(file->bytes), expected) << (file == &plain ? "plain" : "compressed");
}

TEST(SavCopy, UncompressedCasesAreCountedByUnits) {
    SavBuilder file;
    file.Header(3).Numeric("A", 2).Numeric("B", 2).End();
    for (int value : {1, 2, 3, 4, 5, 6}) file.Double(value);
    EXPECT_EQ(CopySav(file.bytes), " 1 2\r\n 3 4\r\n 5 6\r\n");
}

TEST(SavCopy, SystemMissingIsBlankWithAndWithoutCompression) {
    SavBuilder plain;
    plain.Header(1).Numeric("A", 8, 2).End().Double(-DBL_MAX);
    SavBuilder compressed;
    compressed.Header(2, 1).Numeric("A", 8, 2).End().Commands({255, 253, 0, 0, 0, 0, 0, 0}).Double(-DBL_MAX);
    EXPECT_EQ(CopySav(plain.bytes), "        \r\n");
    EXPECT_EQ(CopySav(compressed.bytes), "        \r\n        \r\n");
}

TEST(SavCopy, NumbersUseTheLocaleSeparator) {
    DecimalSeparatorGuard comma(u',');
    SavBuilder file;
    file.Header(1).Numeric("A", 6, 2).End().Double(3.14159);
    EXPECT_EQ(CopySav(file.bytes), "  3,14\r\n");
}

TEST(SavCopy, VeryLongStringsKeepEveryCharacter) {
    // 300 characters: a 255-byte segment holding the first 255, then a 48-byte one
    // holding the other 45 and three bytes of padding.
    std::string value;
    for (int i = 0; i < 300; ++i) value += static_cast<char>('a' + i % 26);
    SavBuilder file;
    file.Header(1)
        .String("S300", 255)
        .String("S3001", 48)
        .Numeric("N", 2)
        .Extension(14, std::string("S300=00300\0\t", 12))
        .End();
    std::string segment1 = value.substr(0, 255) + " ";
    std::string segment2 = value.substr(255) + "~~~";
    file.Raw(segment1).Raw(segment2).Double(5);
    EXPECT_EQ(CopySav(file.bytes), value + " 5\r\n");
}

// A UTF-8 file's strings keep their bytes, whatever the system code page
// lacks: "Ład" in a Polish or an English one, Ukrainian towns in both, each
// field as wide as its variable; control characters are blanked as ever.
TEST(SavCopy, UtfStringsKeepTheirBytesInEveryCodePage) {
    const struct {
        const char* name;
        std::string value;
        std::string field;
    } cases[] = {
        {"Polish",
         "\xC5\x81"
         "ad   x",
         "\xC5\x81"
         "ad   x"},
        {"Ukrainian", "\xD0\x9E\xD0\xB4\xD0\xB5\xD1\x81", "\xD0\x9E\xD0\xB4\xD0\xB5\xD1\x81"}, // Одес
        {"a tab", "\xD0\x9E\t\xD0\xB4", "\xD0\x9E \xD0\xB4   "},
    };
    for (const int codePage : {1250, 1252}) {
        SystemCodePageGuard system(codePage);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(codePage));
            SavBuilder file;
            file.Header(1).String("S", 8).Extension(20, "UTF-8").End().Text(c.value, 8);
            EXPECT_EQ(CopySav(file.bytes), c.field + "\r\n");
        }
    }
}

TEST(SavCopy, BrokenDataFailWithAFormatError) {
    const auto twoNumbers = [](int cases, int compression) {
        SavBuilder file;
        file.Header(cases, compression).Numeric("A", 2).Numeric("B", 2).End();
        return file;
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"end of data inside a case", twoNumbers(1, 1).Commands({101, 252, 0, 0, 0, 0, 0, 0}).bytes},
        {"truncated case", twoNumbers(2, 0).Double(1).Double(2).Double(3).bytes},
        {"truncated unit", twoNumbers(1, 0).Double(1).Raw("abc").bytes},
        {"raw unit missing after its block", twoNumbers(1, 1).Commands({253, 253, 0, 0, 0, 0, 0, 0}).Double(1).bytes},
        {"fewer cases than declared", twoNumbers(3, 0).Double(1).Double(2).bytes},
        {"spaces for a number", twoNumbers(1, 1).Commands({254, 101, 0, 0, 0, 0, 0, 0}).bytes},
        {"number for a string",
         SavBuilder().Header(1, 1).String("S", 8).End().Commands({101, 0, 0, 0, 0, 0, 0, 0}).bytes},
    };
    for (const auto& c : cases) EXPECT_THROW(CopySav(c.bytes), ESAVFormatError) << c.name;
}

TEST(SavCopy, RunsOfPaddingAnywhereInCompressedDataAreSkipped) {
    // Runs of padding longer than the copy reads for a batch: before the first
    // case, inside the third (after its first value), and after the last.
    const std::string run(3 << 20, '\0');
    const auto header = [](int cases) {
        SavBuilder file;
        file.Header(cases, 1).Numeric("A", 2).Numeric("B", 3).End();
        return file.bytes;
    };
    const std::string first = SavBuilder().Commands({101, 102, 103, 104, 253, 0, 0, 0}).Double(2.5).bytes;
    const std::string second = SavBuilder().Commands({105, 106, 107, 0, 0, 0, 0, 0}).bytes;
    const std::string padded = run + first + run + second + run;
    EXPECT_EQ(CopySav(header(4) + padded), " 1  2\r\n 3  4\r\n 3  5\r\n 6  7\r\n");
    // Failures name the offsets of the file, padding counted.
    const auto failure = [](const std::string& bytes) {
        try {
            CopySav(bytes);
        } catch (const ESAVFormatError& error) {
            return cl::Utf8Encode(error.Message());
        }
        return std::string();
    };
    const std::string fewer = header(5) + padded;
    EXPECT_EQ(failure(fewer),
              "Invalid SPSS data file: the data end after 4 of 5 cases (offset " + std::to_string(fewer.size()) + ")");
    const std::string cut = header(4) + run + first + run;
    EXPECT_NE(failure(cut).find("(offset " + std::to_string(cut.size()) + ")"), std::string::npos) << failure(cut);
}

TEST(SavCopy, ProgressTextsAndPositions) {
    SavBuilder file;
    file.Header(4).Numeric("A", 2).End();
    for (int value : {1, 2, 3, 4}) file.Double(value);
    const cl::ustring sav = cl::Utf8Decode(WriteTempFile("progress.sav", file.bytes));
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(sav, nullptr);
    TXWProgress progress;
    std::vector<int> positions;
    std::vector<cl::ustring> texts;
    progress.OnPosSet = [&](TXWProgress&, int pos, const cl::ustring& txt) {
        if (txt.empty())
            positions.push_back(pos);
        else
            texts.push_back(txt);
    };
    spss.SaveSAV2DAT({}, u".###", &progress);
    const cl::ustring exported = cl::ChangeFileExt(sav, u".dat");
    spss.SaveSAV2DAT(exported, u".dat", &progress);
    EXPECT_EQ(texts, (std::vector<cl::ustring>{u"Saving temporary ASCII data file (4 cases)...",
                                               u"Saving ASCII data file (4 cases)..."}));
    EXPECT_EQ(positions, (std::vector<int>{25, 50, 75, 100, 25, 50, 75, 100}));
    EXPECT_EQ(testing_support::ReadFileBytes(cl::Utf8Encode(cl::ChangeFileExt(sav, u".###"))),
              " 1\r\n 2\r\n 3\r\n 4\r\n");
    EXPECT_EQ(testing_support::ReadFileBytes(cl::Utf8Encode(exported)), " 1\r\n 2\r\n 3\r\n 4\r\n");
}

TEST(SavCopy, ZeroCasesReportNoPosition) {
    SavBuilder file;
    file.Header(0).Numeric("A", 2).End();
    const cl::ustring sav = cl::Utf8Decode(WriteTempFile("empty.sav", file.bytes));
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(sav, nullptr);
    TXWProgress progress;
    int positions = 0;
    progress.OnPosSet = [&](TXWProgress&, int, const cl::ustring& txt) { positions += txt.empty(); };
    spss.SaveSAV2DAT({}, u".###", &progress);
    EXPECT_EQ(positions, 0);
    EXPECT_EQ(testing_support::ReadFileBytes(cl::Utf8Encode(cl::ChangeFileExt(sav, u".###"))), "");
}

TEST(SavCopy, RefusesToWriteOverTheDataFile) {
    SavBuilder file;
    file.Header(1).Numeric("A", 2).End().Double(1);
    const std::string path = WriteTempFile("self.###", file.bytes);
    const cl::ustring sav = cl::Utf8Decode(path);
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(sav, nullptr);
    EXPECT_THROW(spss.SaveSAV2DAT({}, u".###", nullptr), cl::EFCreateError);
    EXPECT_THROW(spss.SaveSAV2DAT(sav, u".dat", nullptr), cl::EFCreateError);
    EXPECT_EQ(testing_support::ReadFileBytes(path), file.bytes);
}

TEST(SavCopy, FailedCopyLeavesTheOldOutput) {
    SavBuilder file;
    file.Header(2).Numeric("A", 2).End().Double(1); // one case short
    const cl::ustring sav = cl::Utf8Decode(WriteTempFile("short.sav", file.bytes));
    const std::string old = WriteTempFile("short.dat", "old");
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(sav, nullptr);
    EXPECT_THROW(spss.SaveSAV2DAT(cl::Utf8Decode(old), u".dat", nullptr), ESAVFormatError);
    EXPECT_EQ(testing_support::ReadFileBytes(old), "old");
}

namespace {

// Takes the first pieces written and then fails, as a full disk does.
class FailingAfterStream : public cl::MemoryStream {
public:
    explicit FailingAfterStream(int writes) : writes_(writes) {}
    size_t Write(const void* buffer, size_t count) override {
        if (writes_-- <= 0) return 0;
        return cl::MemoryStream::Write(buffer, count);
    }

private:
    int writes_;
};

// The record of case i in the many-cases file below, formatted here without
// the copy's number writer.
std::string ManyCasesRecord(int i) {
    char a[8], b[8];
    std::snprintf(a, sizeof a, "%2d", i % 120 - 20);
    std::snprintf(b, sizeof b, "%5.1f", static_cast<double>(i % 251 + 1 - 100));
    const std::string fieldA = std::string(a).size() > 2 ? "**" : a;
    const std::string fieldB = i % 7 == 0 ? "     " : Localized(b);
    return fieldA + fieldB + static_cast<char>('0' + i % 10) + "x" + std::to_string(i % 10) + " \r\n";
}

// Enough cases of compressed codes that the copy spans several output pieces:
// two numbers of two formats and a digit by codes (B missing every 7th case),
// and a string by a raw unit.
std::string ManyCasesFile(int cases) {
    SavBuilder file;
    file.Header(cases, 1).Numeric("A", 2).Numeric("B", 5, 1).Numeric("C", 1).String("S", 3).End();
    for (int i = 0; i < cases; i += 2) {
        for (int j = i; j < i + 2; ++j)
            file.Commands({j % 120 - 20 + 100, j % 7 == 0 ? 255 : j % 251 + 1, j % 10 + 100, 253});
        for (int j = i; j < i + 2; ++j) file.Raw(Unit(testing_support::Numbered("x", j % 10)));
    }
    return file.bytes;
}

} // namespace

TEST(SavCopy, ManyCompressedCasesAcrossOutputPieces) {
    constexpr int kCases = 200000; // 13-byte records, about 2.5 MiB of output
    const std::string copy = CopySav(ManyCasesFile(kCases));
    ASSERT_EQ(copy.size(), static_cast<size_t>(kCases) * 13);
    for (int i = 0; i < kCases; ++i)
        ASSERT_EQ(copy.substr(static_cast<size_t>(i) * 13, 13), ManyCasesRecord(i)) << "case " << i;
}

// Uncompressed cases of 40 bytes, so that some straddle the copy's read
// buffer: a run of three like numbers holding the values of codes and others,
// a number with decimals (missing every 7th case) and a string.
TEST(SavCopy, ManyUncompressedCasesWithRunsOfLikeNumbers) {
    const struct {
        double value;
        const char* text;
    } numbers[] = {{7, " 7"},    {-DBL_MAX, "  "}, {2.5, " 3"},  {-9, "-9"},
                   {1000, "**"}, {-99, "**"},      {0.25, " 0"}, {42, "42"}};
    constexpr int kCases = 5000;
    constexpr int kKinds = static_cast<int>(std::size(numbers));
    SavBuilder file;
    file.Header(kCases).Numeric("A", 2).Numeric("A2", 2).Numeric("A3", 2).Numeric("B", 5, 1).String("S", 3).End();
    std::string expected;
    for (int i = 0; i < kCases; ++i) {
        for (int j = 0; j < 3; ++j) {
            file.Double(numbers[(i + j) % kKinds].value);
            expected += numbers[(i + j) % kKinds].text;
        }
        const double b = i % 251 + 1 - 100;
        file.Double(i % 7 == 0 ? -DBL_MAX : b).Raw(Unit(testing_support::Numbered("x", i % 10)));
        char text[16];
        std::snprintf(text, sizeof text, "%5.1f", b);
        expected += (i % 7 == 0 ? "     " : Localized(text)) + "x" + std::to_string(i % 10) + " \r\n";
    }
    const std::string copy = CopySav(file.bytes);
    ASSERT_EQ(copy.size(), expected.size());
    constexpr size_t kRecord = 16;
    for (size_t at = 0; at < copy.size(); at += kRecord)
        ASSERT_EQ(copy.substr(at, kRecord), expected.substr(at, kRecord)) << "case " << at / kRecord;
}

TEST(SavCopy, AFailedWriteOfAnyPieceFailsTheCopy) {
    const std::string bytes = ManyCasesFile(200000);
    for (int writes : {0, 1, 2}) {
        auto spss = ReadSav(bytes);
        cl::MemoryStream data(bytes);
        FailingAfterStream output(writes);
        EXPECT_THROW(spss->WriteSAV2DAT(data, output, nullptr), cl::EWriteError) << writes << " pieces written";
    }
}

// The copy's name is claimed before the file is made: a program killed at any
// moment after leaves no copy that the next start does not remove.
TEST(SavCopy, TheTemporaryCopyIsClaimedBeforeItIsMade) {
    const std::string folder = testing_support::TempDir() + "/claimed-copy";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string sav = folder + "/survey.sav";
    {
        SavBuilder file;
        file.Header(1, 0, 1).Numeric("X", 1).End().Double(3);
        std::ofstream(sav, std::ios::binary) << file.bytes;
    }
    cl::TempFileLedger::Start(cl::Utf8Decode(folder + "/ledgers"));
    std::vector<std::pair<cl::ustring, bool>> claims;
    cl::TempFileLedger::WatchClaimsForTests(
        [&](const cl::ustring& path) { claims.emplace_back(path, cl::FileExists(path)); });
    xw::TXWSPSS spss;
    spss.ReadSAVDefsFromFile(cl::Utf8Decode(sav), nullptr);
    const cl::ustring copy = spss.SaveTempDATCopy({}, nullptr);
    cl::TempFileLedger::WatchClaimsForTests(nullptr);
    ASSERT_FALSE(claims.empty());
    EXPECT_EQ(claims.front().first, copy);
    EXPECT_FALSE(claims.front().second) << "the copy was made before its name was claimed";
    cl::TempFileLedger::AbandonForTests();
    spss.Clear();
    EXPECT_EQ(cl::TempFileLedger::Start(cl::Utf8Decode(folder + "/ledgers")), 1);
    EXPECT_FALSE(cl::FileExists(copy));
    cl::TempFileLedger::Stop();
}

// An export writes its string values in the system code page, that of the VAR
// and JOB texts, when it spells every one in the field's width; else every
// value keeps the data file's bytes, and the export says which value the
// system lacks. The temporary copy keeps the file's bytes either way. Alike
// whether the copy told the export, the export reads the cases to find out,
// or the data file is gone and the copy serves it; every field keeps its
// columns.
TEST(SavCopy, AnExportWritesStringsInTheSystemCodePageWhenItSpellsThemAll) {
    const std::string zolw = "\xC5\xBC\xC3\xB3\xC5\x82w"; // żółw
    const std::string odesa = "\xD0\x9E\xD0\xB4\xD0\xB5\xD1\x81"; // Одес
    const std::string lodz = std::string("\xA3\xF3") + "d\x9F"; // Łódź in windows-1250
    const struct {
        const char* name;
        int system;
        const char* encoding;
        std::vector<std::string> values;
        std::vector<std::string> exported; // the string fields of the export
        const char16_t* lacked; // empty: the system code page spells them all
    } cases[] = {
        {"Polish in 1250",
         1250,
         "UTF-8",
         {zolw, "ok", "\xC4\x84"},
         {"\xBF\xF3\xB3w    ", "ok      ", "\xA5       "},
         u""},
        {"French in 1252", 1252, "UTF-8", {"\xC3\xA9t\xC3\xA9", "ok"}, {"\xE9t\xE9     ", "ok      "}, u""},
        {"Cyrillic in 1252", 1252, "UTF-8", {"ok", odesa, "\xC3\xA9"}, {"ok      ", odesa, "\xC3\xA9      "}, u"Одес"},
        {"Polish in 1252", 1252, "UTF-8", {"\xC3\xA9", zolw}, {"\xC3\xA9      ", zolw + " "}, u"żółw"},
        {"a letter cut short",
         1250,
         "UTF-8",
         {zolw, zolw.substr(0, 5)},
         {zolw + " ", zolw.substr(0, 5) + "   "},
         u"żó<C5>"},
        {"windows-1250 in 1252", 1252, "windows-1250", {lodz, "\xF3"}, {lodz + "    ", "\xF3       "}, u"Łódź"},
        {"windows-1250 in 1250", 1250, "windows-1250", {lodz}, {lodz + "    "}, u""},
        {"ASCII only", 1252, "UTF-8", {"abc"}, {"abc     "}, u""},
    };
    const std::string path = testing_support::TempDir() + "/export_strings.sav";
    const cl::ustring sav = cl::Utf8Decode(path);
    const cl::ustring copyName = cl::ChangeFileExt(sav, u".###");
    const cl::ustring exported = cl::ChangeFileExt(sav, u".dat");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SystemCodePageGuard system(c.system);
        SavBuilder file;
        file.Header(static_cast<int32_t>(c.values.size()), 0, 2).String("S", 8).Numeric("N", 2);
        file.Extension(20, c.encoding).End();
        std::string copyBytes, exportBytes;
        for (size_t i = 0; i < c.values.size(); ++i) {
            file.Text(c.values[i], 8).Double(static_cast<double>(i + 1));
            copyBytes += Unit(c.values[i]) + " " + std::to_string(i + 1) + "\r\n";
            exportBytes += c.exported[i] + " " + std::to_string(i + 1) + "\r\n";
        }
        const int expectedCodePage = *c.lacked == u'\0' ? c.system : c.encoding[0] == 'U' ? 65001 : 1250;
        for (const char* flow : {"after the copy", "without a copy", "the data file gone"}) {
            SCOPED_TRACE(flow);
            WriteTempFile("export_strings.sav", file.bytes);
            std::remove(cl::Utf8Encode(copyName).c_str());
            TXWSPSS spss;
            spss.ReadSAVDefsFromFile(sav, nullptr);
            if (std::string(flow) != "without a copy") {
                const TXWDATStrings copied = spss.SaveSAV2DAT({}, u".###", nullptr);
                EXPECT_EQ(copied.CodePageId, c.encoding[0] == 'U' ? 65001 : 1250);
                EXPECT_FALSE(copied.SystemLacksValue);
                EXPECT_EQ(testing_support::ReadFileBytes(cl::Utf8Encode(copyName)), copyBytes);
            }
            if (std::string(flow) == "the data file gone") std::remove(path.c_str());
            const TXWDATStrings strings = spss.SaveSAV2DAT(exported, u".dat", nullptr);
            EXPECT_EQ(testing_support::ReadFileBytes(cl::Utf8Encode(exported)), exportBytes);
            EXPECT_EQ(strings.CodePageId, expectedCodePage);
            EXPECT_EQ(strings.SystemLacksValue, *c.lacked != u'\0');
            EXPECT_EQ(strings.LackedValue, c.lacked);
            spss.Clear();
        }
    }
    std::remove(cl::Utf8Encode(copyName).c_str());
}
