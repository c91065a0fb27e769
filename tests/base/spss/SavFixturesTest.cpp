/*
 * Checks the reader and the fixed-width copy against SPSS files whose content is known. One path
 * parses a file's dictionary and looks at the variables, their labels, missing values and
 * positions; the other copies the cases into memory and splits the output into records. The CSV
 * comparison joins the two: a variable's position and size cut its field out of a record, and the
 * matching CSV cell says what the field must hold. The last test converts a file on disk and
 * counts the frequencies of one variable.
 */
#include "base/spss/reader/FixedNumberText.h"
#include "base/spss/reader/SavFormatError.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Utf8.h"
#include "tests/base/spss/SavTestHelpers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

using namespace xw;

namespace {

std::string SharedSav(const std::string& name) {
    return testing_support::SavFixturePath(name);
}

// Our own fixtures, written by the syntax files beside them.
std::string OwnSav(const std::string& name) {
    return testing_support::SourcePath("tests/base/spss/fixtures/" + name);
}

// Reads the definitions only, no cases. The path is held as UTF-8 bytes here, while the reader
// takes the class library's UTF-16 string.
std::unique_ptr<TXWSPSS> ReadFile(const std::string& path) {
    auto spss = std::make_unique<TXWSPSS>();
    spss->ReadSAVDefsFromFile(cl::Utf8Decode(path), nullptr);
    return spss;
}

// Parses the file from memory, copies its cases into a second stream and returns the records
// without their line ends. Each record, the last one too, has to end in CR LF: the next search
// starts two bytes after the one found.
std::vector<std::string> CopyLines(const std::string& path) {
    const std::string bytes = testing_support::ReadFileBytes(path);
    auto spss = ReadSav(bytes);
    cl::MemoryStream data(bytes), output;
    spss->WriteSAV2DAT(data, output, nullptr);
    std::vector<std::string> lines;
    const std::string copy = output.Bytes();
    for (size_t start = 0; start < copy.size();) {
        const size_t end = copy.find("\r\n", start);
        lines.push_back(copy.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Splits at line breaks first and at commas second, so a quoted cell may hold commas and quotes
// but has to end on its own line. The header comes back as row 0.
std::vector<std::vector<std::string>> ReadCsv(const std::string& path) {
    std::string text = testing_support::ReadFileBytes(path);
    // Left in place, a UTF-8 byte order mark would become part of the first header name, and no
    // variable would match it.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::string cell;
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '"') {
                // Within quotes a doubled quote stands for one: "a""b" gives a"b. The second is
                // skipped, as it would otherwise end the quoted part.
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
            } else if (c == ',' && !quoted) {
                cells.push_back(cell);
                cell.clear();
            } else {
                cell += c;
            }
        }
        // No comma follows the last cell, so it is added here. An empty line gives one empty cell.
        cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Days from 1582-10-14, the start of the data files' calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years run from March, so January and February count with the year before and a leap day
    // falls at the year's end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: 1 March gives 2 / 5 + 0 = 0, 1 April gives 155 / 5 + 0
    // = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // The sum counts from 1 March of year 0, so callers subtract the result for 1582-10-14. For
    // 1970-01-01 the difference is 141428 days, or 12219379200 seconds.
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy;
}

// The number a CSV cell stands for: plain numbers, dates (seconds since the
// calendar start), date-times and times of day.
bool CsvNumber(const std::string& cell, double& value) {
    int y, mo, d, h, mi;
    double s;
    char tail;
    if (std::sscanf(cell.c_str(), "%d-%d-%dT%d:%d:%lf", &y, &mo, &d, &h, &mi, &s) == 6) {
        value = double(DaysFromCivil(y, mo, d) - DaysFromCivil(1582, 10, 14)) * 86400 + h * 3600 + mi * 60 + s;
        return true;
    }
    // The fourth conversion catches anything after the day: a count of 3 means the cell ended
    // there, so a date with a malformed time is not taken for a plain date.
    if (std::sscanf(cell.c_str(), "%d-%d-%d%c", &y, &mo, &d, &tail) == 3) {
        value = double(DaysFromCivil(y, mo, d) - DaysFromCivil(1582, 10, 14)) * 86400;
        return true;
    }
    // 16:10:10 gives 57600 + 600 + 10 = 58210 seconds.
    if (std::sscanf(cell.c_str(), "%d:%d:%lf", &h, &mi, &s) == 3) {
        value = h * 3600 + mi * 60 + s;
        return true;
    }
    char* end = nullptr;
    value = std::strtod(cell.c_str(), &end);
    // The whole cell must be used up, so "12abc" is refused. An empty cell needs its own check,
    // since strtod stops at its terminator as well.
    return !cell.empty() && *end == '\0';
}

std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

} // namespace

// The record length leaves out the line end, which CopyLines has already removed. Checking each
// line's size also shows that short or missing values still fill their fields.
TEST(SavFixtures, EveryFileIsReadAndCopied) {
    const struct {
        const char* name;
        int vars, cases, recordLength;
    } files[] = {
        {"sample.sav", 7, 5, 63},          {"sample_missing.sav", 7, 7, 63},
        {"sample_large.sav", 7, 485, 64},  {"hebrews.sav", 1, 99, 8},
        {"tegulu.sav", 2, 1, 519},         {"test_width.sav", 4, 5, 1083},
        {"ordered_category.sav", 1, 4, 8}, {"missing_char.sav", 1, 2, 8},
        {"missing_test.sav", 1, 2, 8},     {"simple_alltypes.sav", 12, 6, 101},
    };
    for (const auto& f : files) {
        const std::string path = SharedSav(f.name);
        auto spss = ReadFile(path);
        EXPECT_EQ(spss->FSAVVarsCount, f.vars) << f.name;
        EXPECT_EQ(spss->FSAVRecsCount, f.cases) << f.name;
        EXPECT_EQ(spss->FSAVRecLength, f.recordLength) << f.name;
        const auto lines = CopyLines(path);
        ASSERT_EQ(lines.size(), static_cast<size_t>(f.cases)) << f.name;
        for (const auto& line : lines) EXPECT_EQ(line.size(), static_cast<size_t>(f.recordLength)) << f.name;
    }
}

TEST(SavFixtures, CompressionCodeTwoFailsAtTheHeader) {
    try {
        // Without an exception FAIL() is reached; an exception of another type escapes the handler
        // and fails the test too.
        ReadFile(SharedSav("sample.zsav"));
        FAIL();
    } catch (const ESAVFormatError& error) {
        EXPECT_NE(error.Message().find(u"(offset 76)"), cl::ustring::npos);
    }
}

TEST(SavFixtures, CopyAgreesWithTheCsvFiles) {
    const struct {
        const char* sav;
        const char* csv;
    } pairs[] = {
        {"sample.sav", "sample.csv"},
        {"sample_missing.sav", "sample_missing_user.csv"},
        {"missing_test.sav", "missing_sav_formatted.csv"},
        {"missing_test.sav", "missing_sav_unformatted.csv"},
        {"missing_char.sav", "missing_char_unformatted.csv"},
    };
    const char separator = static_cast<char>(cl::CurrentFormatSettings().DecimalSeparator);
    for (const auto& pair : pairs) {
        auto spss = ReadFile(SharedSav(pair.sav));
        const auto lines = CopyLines(SharedSav(pair.sav));
        const auto csv = ReadCsv(SharedSav(pair.csv));
        // The CSV has one row more than the copy, its header.
        ASSERT_EQ(csv.size(), lines.size() + 1) << pair.csv;
        for (size_t column = 0; column < csv[0].size(); ++column) {
            // Columns are matched by name, so the CSV need not list them in the file's order.
            const TXWSPSSVar* var = spss->VarList()->VarByID(cl::Utf8Decode(csv[0][column]));
            ASSERT_NE(var, nullptr) << csv[0][column];
            for (size_t row = 0; row < lines.size(); ++row) {
                const std::string& cell = csv[row + 1][column];
                // Positions count from 1 and string offsets from 0, hence the minus one.
                const std::string field =
                    lines[row].substr(static_cast<size_t>(var->Pos() - 1), static_cast<size_t>(var->Size()));
                const std::string where = std::string(pair.csv) + " " + csv[0][column] + " row " + std::to_string(row);
                // This comes before the check for strings, so a hidden value is accepted in a
                // string column as well.
                if (cell == "NaN") {
                    // A user-missing value that the CSV writer hid: the copy keeps the value.
                    EXPECT_NE(var->MisList(), nullptr) << where;
                } else if (var->Kind() == vkString) {
                    EXPECT_EQ(Trimmed(field), cell) << where;
                } else if (cell.empty() || cell == "#NULL!") {
                    // A numeric value that is system-missing is copied as spaces over the full
                    // width of its field.
                    EXPECT_EQ(field, std::string(field.size(), ' ')) << where;
                } else {
                    double value = 0;
                    ASSERT_TRUE(CsvNumber(cell, value)) << where << " " << cell;
                    // The filler shows up as a mismatch wherever the number writer leaves a
                    // character unset.
                    std::string expected(field.size(), '?');
                    // The expected text comes from the library's own writer, so this proves value,
                    // place and precision; the layout of the digits is pinned by the literal
                    // records in the next test.
                    WriteNumberField(value, var->Size(), var->Prec(), separator, expected.data());
                    EXPECT_EQ(field, expected) << where << " " << cell;
                }
            }
        }
    }
}

TEST(SavFixtures, SampleCopyReadsAsExpected) {
    const auto lines = CopyLines(SharedSav("sample.sav"));
    ASSERT_EQ(lines.size(), 5u);
    // By the counting of CsvNumber, 6825600 is 79 days of 86400 seconds, the date 1583-01-01.
    EXPECT_EQ(lines[3], Localized("d   -1.40   6825600             6825600    2.00    1.00   58210"));
    // Missing numbers leave blanks, and the record keeps its trailing spaces.
    EXPECT_EQ(lines[4], Localized("e 1000.30                                  1.00    1.00        "));
}

TEST(SavFixtures, OwnDictionaryFile) {
    auto spss = ReadFile(OwnSav("dictionary.sav"));
    const TXWSPSSVarList& vars = *spss->VarList();
    ASSERT_EQ(vars.Count(), 6);
    EXPECT_EQ(vars.VarAt(0)->ID(), u"QUESTION_ONE");
    EXPECT_EQ(vars.VarAt(0)->Desc(), u"First question");
    // The long name has 12 characters, while a short name holds at most 8.
    EXPECT_EQ(vars.VarAt(0)->ShortID().size(), 8u);
    // Missing range, range and value, three values.
    EXPECT_TRUE(vars.VarAt(1)->IsMis(8));
    EXPECT_FALSE(vars.VarAt(1)->IsMis(2));
    EXPECT_TRUE(vars.VarAt(2)->IsMis(2));
    EXPECT_TRUE(vars.VarAt(2)->IsMis(7.5));
    EXPECT_TRUE(vars.VarAt(3)->IsMis(3));
    EXPECT_EQ(vars.VarAt(4)->Desc(), u"Value after the ranges");
    EXPECT_EQ(vars.VarAt(5)->Kind(), vkString);
    // Q1 and THREE have the same labels, RNG the same up to case: one shared list.
    ASSERT_EQ(spss->ValColl()->Count(), 2);
    // Pointers are compared here, not contents: the variables must refer to the very same list.
    EXPECT_EQ(vars.VarAt(0)->ValList(), vars.VarAt(3)->ValList());
    EXPECT_EQ(vars.VarAt(1)->ValList(), vars.VarAt(0)->ValList());
    // The file declares UTF-8: labels are decoded from their bytes.
    EXPECT_TRUE(spss->FIsUTF);
    EXPECT_EQ(vars.VarAt(5)->Desc(), u"Żółty tekst");
    EXPECT_EQ(vars.VarAt(2)->ValList()->ValAt(0)->FLabel, u"Zażółć gęślą jaźń");
    // Lasts to the end of the test. Bytes of a UTF-8 file must come through the copy unchanged
    // even when the system's code page is another one.
    SystemCodePageGuard polish(1250);
    const auto lines = CopyLines(OwnSav("dictionary.sav"));
    ASSERT_EQ(lines.size(), 4u);
    // Fields stand side by side without a separator, so 3 and -3.75 touch. The text field takes
    // the last five bytes, from offset 16.
    EXPECT_EQ(lines[2], Localized(" 9 99 2.0 3-3.75     "));
    // "łąka" was cut to five bytes of UTF-8 by the writer, and is copied as the file holds it.
    EXPECT_EQ(cl::Utf8Decode(lines[1].substr(16)), u"łąk");
}

TEST(SavFixtures, OwnVeryLongStrings) {
    for (const char* name : {"long_strings.sav", "long_strings_plain.sav"}) {
        auto spss = ReadFile(OwnSav(name));
        ASSERT_EQ(spss->FSAVVarsCount, 4) << name;
        const TXWSPSSVar* s300 = spss->VarList()->VarAt(1);
        const TXWSPSSVar* s600 = spss->VarList()->VarAt(2);
        EXPECT_EQ(s300->Size(), 300);
        // The file stores 300 bytes as segments of 255 and 48, 303 in all, and 600 bytes as 255,
        // 255 and 96, which makes 606. A full segment carries 252 bytes of the text, so the rest
        // of it must not reach the copy.
        EXPECT_EQ(s300->FSizeLongSAV, 303);
        EXPECT_EQ(s600->Size(), 600);
        EXPECT_EQ(s600->FSizeLongSAV, 606);
        // Positions follow the real sizes, not the stored ones: 3 + 300 + 1 = 304, then 304 + 600
        // = 904.
        EXPECT_EQ(s600->Pos(), 304);
        EXPECT_EQ(spss->VarList()->VarAt(3)->Pos(), 904);
        const auto lines = CopyLines(OwnSav(name));
        ASSERT_EQ(lines.size(), 2u);
        for (int c = 0; c < 2; ++c) {
            std::string expected300, expected600;
            // Blocks of ten characters start with a running digit and end with the case number:
            // "1234567891", "2234567891" and so on. Bytes lost or added where segments join would
            // shift the pattern.
            for (int i = 1; i <= 30; ++i) expected300 += std::to_string(i % 10) + "23456789" + std::to_string(c + 1);
            for (int i = 1; i <= 60; ++i) expected600 += std::to_string(i % 10) + "bcdefghi" + std::to_string(c + 1);
            EXPECT_EQ(lines[c].substr(3, 300), expected300) << name;
            EXPECT_EQ(lines[c].substr(303, 600), expected600) << name;
            EXPECT_EQ(lines[c].substr(903), (c == 0 ? "  10" : "  20")) << name;
        }
    }
}

TEST(SavFixtures, FrequenciesOfARealFile) {
    // Works on a copy in the temporary folder, so that files written beside it stay out of the
    // shared fixtures. A copy left by an earlier run is overwritten.
    const std::string copy = testing_support::TempDir() + "/freq_sample.sav";
    std::filesystem::copy_file(testing_support::FilePath(SharedSav("sample_large.sav")),
                               testing_support::FilePath(copy), std::filesystem::copy_options::overwrite_existing);
    auto spss = ReadFile(copy);
    spss->SaveSAV2DAT({}, u".###", nullptr);
    TXWSPSSVar* var = spss->VarList()->VarByID(u"mychar");
    ASSERT_NE(var, nullptr);
    spss->GetVarFreq(var, true, true);
    ASSERT_NE(var->FFreqList, nullptr);
    int total = 0;
    for (int i = 0; i < var->FFreqList->Count(); ++i) total += var->FFreqList->FreqAt(i)->FFreqCount;
    // The rows must add up to the number of cases, so none is dropped or counted twice.
    EXPECT_EQ(total, spss->FSAVRecsCount);
    EXPECT_EQ(var->FFreqList->FreqAt(0)->FFreqValue, u"a");
}
