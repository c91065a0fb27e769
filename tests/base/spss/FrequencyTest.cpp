#include "base/spss/TXWSPSSMisColl.h"
#include "base/spss/TXWSPSSVar.h"
#include "base/spss/freq/DistinctFields.h"
#include "base/spss/freq/FrequencyCounter.h"
#include "classlib/core/Exception.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UnopenableFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace xw;

namespace {

struct Row {
    cl::ustring value;
    int count;
    cl::ustring label;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << '[' << cl::Utf8Encode(row.value) << "] " << row.count << ' ' << cl::Utf8Encode(row.label);
}

cl::ustring WriteCopy(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = testing_support::TempDir() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    for (const auto& line : lines) out << line << "\r\n";
    return cl::Utf8Decode(path);
}

std::vector<Row> Rows(const TXWSPSSVar& var) {
    std::vector<Row> rows;
    for (int i = 0; i < var.FFreqList->Count(); ++i) {
        const TXWSPSSFreq* freq = var.FFreqList->FreqAt(i);
        rows.push_back({cl::ustring(freq->FFreqValue), freq->FFreqCount, freq->FreqLabel()});
    }
    return rows;
}

TXWSPSSVar FieldAt(int pos, int size) {
    TXWSPSSVar var;
    var.SetPos(pos);
    var.FSizeLong = size;
    return var;
}

} // namespace

TEST(Frequencies, GroupsAndOrdersTheValues) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int pos, size;
        bool caseSens;
        std::vector<Row> rows;
    } cases[] = {
        {"digits", {"x1", "x2", "x2", "x1", "x1"}, 2, 1, true, {{u"1", 3, u""}, {u"2", 2, u""}}},
        {"case apart", {"yes", "YES", "yes"}, 1, 3, true, {{u"yes", 2, u""}, {u"YES", 1, u""}}},
        {"case together", {"YES", "yes", "Yes"}, 1, 3, false, {{u"yes", 3, u""}}},
        {"blanks in one row",
         {"  1", "   ", "   ", " 10"},
         1,
         3,
         true,
         {{u"   ", 2, u""}, {u"  1", 1, u""}, {u" 10", 1, u""}}},
        {"leading blanks kept", {"  5"}, 1, 3, true, {{u"  5", 1, u""}}},
        {"short lines", {"ab", "a", ""}, 2, 2, true, {{u"", 2, u""}, {u"b", 1, u""}}},
        {"blanks symbols digits letters",
         {"b", "#", "9", " ", "A"},
         1,
         1,
         true,
         {{u" ", 1, u""}, {u"#", 1, u""}, {u"9", 1, u""}, {u"A", 1, u""}, {u"b", 1, u""}}},
        {"digits in natural order",
         {"10", "9", "100"},
         1,
         3,
         true,
         {{u"9", 1, u""}, {u"10", 1, u""}, {u"100", 1, u""}}},
        {"zeros and case apart",
         {"a10", "A10", "a9", "A09", "a09"},
         1,
         3,
         true,
         {{u"a9", 1, u""}, {u"a09", 1, u""}, {u"A09", 1, u""}, {u"a10", 1, u""}, {u"A10", 1, u""}}},
        {"zeros and case together",
         {"a10", "A10", "a9", "A09", "a09"},
         1,
         3,
         false,
         {{u"a9", 1, u""}, {u"a09", 2, u""}, {u"a10", 2, u""}}},
        {"no lines", {}, 1, 1, true, {}},
    };
    for (const auto& c : cases) {
        TXWSPSSVar var = FieldAt(c.pos, c.size);
        var.SetKind(vkString);
        var.GetFreq(WriteCopy(std::string(c.name) + ".###", c.lines), c.caseSens, true, false);
        ASSERT_NE(var.FFreqList, nullptr) << c.name;
        EXPECT_EQ(Rows(var), c.rows) << c.name;
    }
}

// Letters beyond ASCII come through the system code page; plain ASCII texts
// beside them read the same.
TEST(Frequencies, TextsBeyondAsciiComeThroughTheSystemCodePage) {
    const cl::CodePage& codePage = cl::CodePage::System();
    const std::string accented = codePage.FromUnicode(u"\u00e9t\u00e9");
    ASSERT_EQ(codePage.ToUnicode(accented), u"\u00e9t\u00e9") << "the system code page lacks the letter";
    TXWSPSSVar var = FieldAt(1, 3);
    var.SetKind(vkString);
    var.GetFreq(WriteCopy("beyond-ascii.###", {"ete", accented, accented, "ete", "ete", "abc"}), true, true, false);
    ASSERT_NE(var.FFreqList, nullptr);
    EXPECT_EQ(Rows(var), (std::vector<Row>{{u"abc", 1, u""}, {u"ete", 3, u""}, {u"\u00e9t\u00e9", 2, u""}}));
}

TEST(Frequencies, MissingValuesAndLabels) {
    TXWSPSSValList labels;
    labels.Add(std::make_unique<TXWSPSSVal>(1, u"One"));
    labels.Add(std::make_unique<TXWSPSSVal>(9, u"Refused"));
    TXWSPSSMisColl missing;
    const std::array<double, 1> nine{9};
    TXWSPSSVar var = FieldAt(1, 1);
    var.SetValList(&labels);
    var.SetMisList(missing.MisListByValFindOrCreate(1, nine));
    var.GetFreq(WriteCopy("labels.###", {"1", "2", "9", "9", " "}), true, true, false);
    EXPECT_EQ(Rows(var), (std::vector<Row>{{u" ", 1, u""}, {u"1", 1, u"One"}, {u"2", 1, u""}, {u"9", 2, u"sysmis"}}));
    EXPECT_TRUE(var.FFreqList->FreqAt(3)->FFreqIsMis);
    EXPECT_EQ(var.FFreqList->FreqAt(1)->FFreqXWVal, labels.ValAt(0));
}

TEST(Frequencies, ForcedAndMissingCopies) {
    TXWSPSSVar var = FieldAt(1, 1);
    var.GetFreq(u"/no/such/file.###", true, true, false);
    EXPECT_EQ(var.FFreqList, nullptr);
    const cl::ustring copy = WriteCopy("forced.###", {"1", "1"});
    var.GetFreq(copy, true, true, false);
    WriteCopy("forced.###", {"2"});
    var.GetFreq(copy, true, false, false);
    EXPECT_EQ(Rows(var), (std::vector<Row>{{u"1", 2, u""}}));
    var.GetFreq(copy, true, true, false);
    EXPECT_EQ(Rows(var), (std::vector<Row>{{u"2", 1, u""}}));
    var.GetFreq(u"/no/such/file.###", true, true, false);
    EXPECT_EQ(Rows(var), (std::vector<Row>{{u"2", 1, u""}}));
}

TEST(Frequencies, DistinctFieldsKeepEveryCountThroughTheTableGrowing) {
    DistinctFields fields;
    const int distinct = 5000; // several times the first table
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < distinct; ++i)
            if (i % 3 >= round) fields.Count(testing_support::Numbered("v", i));
    fields.Count("");
    fields.Count("");
    ASSERT_EQ(fields.Size(), static_cast<size_t>(distinct + 1));
    for (int i = 0; i < distinct; ++i) {
        EXPECT_EQ(fields.Field(static_cast<size_t>(i)), testing_support::Numbered("v", i));
        EXPECT_EQ(fields.CountOf(static_cast<size_t>(i)), 1 + i % 3) << i;
    }
    EXPECT_EQ(fields.Field(distinct), "");
    EXPECT_EQ(fields.CountOf(distinct), 2);
}

// Told how many distinct fields may come (fewer, as many, far more than come),
// the table grows to that room at once and still keeps every count.
TEST(Frequencies, DistinctFieldsKeepEveryCountWhateverWasExpected) {
    for (const size_t expected : {size_t{10}, size_t{3000}, size_t{1} << 30}) {
        DistinctFields fields;
        fields.ExpectAtMost(expected, 6);
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 3000; ++i)
                if (round == 0 || i % 2 == 0) fields.Count(testing_support::Numbered("v", i));
        ASSERT_EQ(fields.Size(), 3000u) << expected;
        for (int i = 0; i < 3000; ++i) {
            EXPECT_EQ(fields.Field(static_cast<size_t>(i)), testing_support::Numbered("v", i)) << expected;
            EXPECT_EQ(fields.CountOf(static_cast<size_t>(i)), 2 - i % 2) << expected;
        }
    }
}

// A copy larger than the pieces it is read in: lines cut by a piece's end,
// CR LF and bare LF endings, a last line without one; every case is counted once.
TEST(Frequencies, ALargeCopyCountsEveryLineAcrossItsPieces) {
    const std::string path = testing_support::TempDir() + "/large.###";
    const int lines = 60000;
    const int distinct = 7000;
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < lines; ++i) {
            char field[16];
            std::snprintf(field, sizeof field, "%06d", i % distinct);
            out << "ab" << field << std::string(i % 7 == 0 ? 150 : 90, '.') << (i % 5 == 0 ? "\n" : "\r\n");
        }
        out << "ab999999";
    }
    TXWSPSSVar var = FieldAt(3, 6);
    var.GetFreq(cl::Utf8Decode(path), true, true, false);
    std::remove(path.c_str());
    ASSERT_EQ(var.FFreqList->Count(), distinct + 1);
    int total = 0;
    for (int i = 0; i < distinct; ++i) {
        const TXWSPSSFreq* row = var.FFreqList->FreqAt(i);
        char field[16];
        std::snprintf(field, sizeof field, "%06d", i);
        ASSERT_EQ(row->FFreqValue, cl::Utf8Decode(field));
        EXPECT_EQ(row->FFreqCount, lines / distinct + (i < lines % distinct ? 1 : 0)) << i;
        total += row->FFreqCount;
    }
    EXPECT_EQ(total, lines);
    EXPECT_EQ(Rows(var).back(), (Row{u"999999", 1, u""}));
}

// Enough distinct values to be sorted in several parts and merged: numbers in
// a scrambled order, every third also in capitals, which come out in number
// order, the small letters before the capitals, or merged without case.
TEST(Frequencies, ManyDistinctValuesComeOutInCollationOrder) {
    const int distinct = 90000;
    std::vector<std::string> lines;
    for (int i = 0; i < distinct; ++i) {
        const int k = static_cast<int>((static_cast<long long>(i) * 7919) % distinct);
        char field[16];
        std::snprintf(field, sizeof field, "v%06d", k);
        lines.emplace_back(std::string("..") + field + "..");
        if (k % 3 == 0) {
            field[0] = 'V';
            lines.emplace_back(std::string("..") + field + "..");
        }
    }
    const cl::ustring copy = WriteCopy("many.###", lines);
    for (const bool caseSens : {true, false}) {
        TXWSPSSVar var = FieldAt(3, 7);
        var.GetFreq(copy, caseSens, true, false);
        std::vector<Row> expected;
        for (int k = 0; k < distinct; ++k) {
            char field[16];
            std::snprintf(field, sizeof field, "v%06d", k);
            const bool capitals = k % 3 == 0;
            expected.push_back({cl::Utf8Decode(field), capitals && !caseSens ? 2 : 1, u""});
            field[0] = 'V';
            if (capitals && caseSens) expected.push_back({cl::Utf8Decode(field), 1, u""});
        }
        ASSERT_EQ(Rows(var).size(), expected.size()) << caseSens;
        EXPECT_TRUE(Rows(var) == expected) << caseSens;
    }
}

TEST(Frequencies, ACountThatFailsLeavesTheEarlierRowsStanding) {
    TXWSPSSVar var = FieldAt(1, 1);
    var.GetFreq(WriteCopy("before.###", {"1", "2", "2"}), true, true, false);
    const TXWSPSSFreqList* shown = var.FFreqList.get();
    const TXWSPSSFreq* firstRow = shown->FreqAt(0);
    const testing_support::UnopenableFile copy(testing_support::TempDir() + "/held.###", "1\r\n");
    EXPECT_THROW(var.GetFreq(copy.Path(), true, true, false), cl::EInOutError);
    // What a table still holds must be the rows it was given, alive.
    ASSERT_EQ(var.FFreqList.get(), shown);
    ASSERT_EQ(var.FFreqList->Count(), 2);
    EXPECT_EQ(var.FFreqList->FreqAt(0), firstRow);
    EXPECT_EQ(firstRow->FFreqValue, u"1");
    EXPECT_EQ(Rows(var), (std::vector<Row>{{u"1", 1, u""}, {u"2", 2, u""}}));
}

namespace {

struct CountedRow {
    cl::ustring text;
    int count;
    bool operator==(const CountedRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CountedRow& row) {
    return out << '[' << cl::Utf8Encode(row.text) << "] " << row.count;
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

} // namespace

// A copy read in parts gives the rows it gives read whole, however the parts'
// bounds fall among its lines: in a line or at its start, in a CR LF, past the
// last line, in lines longer than the pieces read; equal values in different
// parts come as one row, and so do values that differ in case only when the
// case is left aside.
TEST(Frequencies, ACopyCountedInPartsGivesTheRowsOfTheWholeCopy) {
    const std::string longLine(1300000, '-');
    const struct {
        const char* name;
        std::string bytes;
        int pos, size;
        bool caseSens;
        std::vector<CountedRow> rows;
    } cases[] = {
        {"lines of one length", Repeated("ab1\r\nab2\r\nab1\r\n", 7), 3, 1, true, {{u"1", 14}, {u"2", 7}}},
        {"lines of many lengths, LF and CR LF",
         Repeated("x1\nx2......\r\nx1...................\nx3.\r\n", 5),
         2,
         1,
         true,
         {{u"1", 10}, {u"2", 5}, {u"3", 5}}},
        {"a last line without a line end", Repeated("q7\r\n", 9) + "q8", 2, 1, true, {{u"7", 9}, {u"8", 1}}},
        {"a field past a short line", Repeated("abc\na\n\nab\r\n", 4), 3, 1, true, {{u"", 12}, {u"c", 4}}},
        {"case apart across the parts",
         "yes\n" + Repeated("no.\n", 8) + "YES\n" + Repeated("no.\n", 8) + "Yes",
         1,
         3,
         true,
         {{u"no.", 16}, {u"yes", 1}, {u"Yes", 1}, {u"YES", 1}}},
        {"case together across the parts",
         "YES\n" + Repeated("no.\n", 8) + "yes\n" + Repeated("no.\n", 8) + "Yes",
         1,
         3,
         false,
         {{u"no.", 16}, {u"yes", 3}}},
        {"line ends alone", "\n\r\n\n", 1, 2, true, {{u"", 3}}},
        {"no bytes", "", 1, 2, true, {}},
        {"lines longer than the pieces read",
         "k1" + longLine + "\nk2\nk1" + longLine + "\r\nk2" + longLine,
         2,
         1,
         true,
         {{u"1", 2}, {u"2", 2}}},
    };
    for (const auto& c : cases) {
        const std::string path = testing_support::TempDir() + "/parts.###";
        std::ofstream(path, std::ios::binary).write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        for (size_t parts = 1; parts <= 9; ++parts) {
            FrequencyCounter counter(c.pos, c.size);
            counter.CountFile(cl::Utf8Decode(path), parts);
            std::vector<CountedRow> rows;
            counter.ForEachRun(c.caseSens, [&rows](cl::ustring_view text, int count) {
                rows.push_back({cl::ustring(text), count});
            });
            EXPECT_EQ(rows, c.rows) << c.name << ", " << parts << " parts";
        }
        std::remove(path.c_str());
    }
}

// A copy that cannot be opened fails alike whether it is to be read whole or
// in parts.
TEST(Frequencies, ACopyThatCannotBeReadFailsInEveryNumberOfParts) {
    const testing_support::UnopenableFile copy(testing_support::TempDir() + "/held-parts.###", "1\r\n2\r\n3\r\n");
    for (size_t parts = 1; parts <= 4; ++parts) {
        FrequencyCounter counter(1, 1);
        EXPECT_THROW(counter.CountFile(copy.Path(), parts), cl::EInOutError) << parts;
    }
}

// Left aside, ASCII case joins texts whatever letters stand beside the ones it
// changes: every text of four of I, i and dotless ı (UTF-8, in every order
// of lines) gives one row for each spelling of its dotless places, the 16 of
// them, each as many cases as the texts that spell it so; kept apart, all 81.
TEST(Frequencies, TextsThatDifferOnlyInAsciiCaseJoinBesideDotlessI) {
    const std::string letters[] = {"I", "i", "\xC4\xB1"};
    std::vector<std::string> lines;
    for (int n = 0; n < 81; ++n) {
        std::string text;
        for (int k = n, place = 0; place < 4; ++place, k /= 3) text += letters[k % 3];
        lines.push_back(text);
    }
    for (const int rotation : {0, 27, 40, 80}) {
        std::vector<std::string> rotated(lines.begin() + rotation, lines.end());
        rotated.insert(rotated.end(), lines.begin(), lines.begin() + rotation);
        const cl::ustring copy = WriteCopy("dotless.###", rotated);
        for (const bool caseSens : {false, true}) {
            FrequencyCounter counter(1, 8, cl::CodePage::Utf8());
            counter.CountFile(copy);
            std::vector<CountedRow> rows;
            counter.ForEachRun(caseSens, [&rows](cl::ustring_view text, int count) {
                rows.push_back({cl::ustring(text), count});
            });
            ASSERT_EQ(rows.size(), caseSens ? 81u : 16u) << rotation;
            for (const CountedRow& row : rows) {
                int plain = 0;
                for (const char16_t c : row.text) plain += c == u'\u0131' ? 0 : 1;
                EXPECT_EQ(row.count, caseSens ? 1 : 1 << plain) << row << " " << rotation;
            }
        }
    }
}

// Values that differ in any byte are counted apart, a UTF-8 letter cut short
// among them: each broken byte shows by its value, where decoding would give
// all of them one replacement character and join their rows.
TEST(Frequencies, ValuesCutInsideALetterAreCountedApart) {
    const std::vector<std::string> fields = {
        "\xC5 ", "\xC4 ", "\xE2\x82", "\xF0\x9F", "\xC5\xC5", "\xBC ", "\xC5\x82", // seven byte values
        "\xC4 ", "\xC5 ", "\xC5\xC5",
    };
    const cl::ustring copy = WriteCopy("broken.###", fields);
    for (const bool caseSens : {true, false}) {
        FrequencyCounter counter(1, 2, cl::CodePage::Utf8());
        counter.CountFile(copy);
        std::vector<CountedRow> rows;
        std::vector<std::string> bytes;
        counter.ForEachRun(caseSens, [&](cl::ustring_view text, cl::astring_view field, int count) {
            rows.push_back({cl::ustring(text), count});
            bytes.emplace_back(field);
        });
        EXPECT_EQ(rows, (std::vector<CountedRow>{{u"<BC> ", 1},
                                                 {u"<C4> ", 2},
                                                 {u"<C5> ", 2},
                                                 {u"<C5><C5>", 2},
                                                 {u"<E2><82>", 1},
                                                 {u"<F0><9F>", 1},
                                                 {u"\u0142", 1}}))
            << caseSens;
        EXPECT_EQ(bytes,
                  (std::vector<std::string>{"\xBC ", "\xC4 ", "\xC5 ", "\xC5\xC5", "\xE2\x82", "\xF0\x9F", "\xC5\x82"}))
            << caseSens;
    }
}
