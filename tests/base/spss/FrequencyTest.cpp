#include "base/spss/TXWSPSSMisColl.h"
#include "base/spss/TXWSPSSVar.h"
#include "base/spss/freq/DistinctFields.h"
#include "classlib/core/Exception.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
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
        rows.push_back({freq->FFreqValue, freq->FFreqCount, freq->FreqLabel()});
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
            if (i % 3 >= round) fields.Count("v" + std::to_string(i));
    fields.Count("");
    fields.Count("");
    ASSERT_EQ(fields.Size(), static_cast<size_t>(distinct + 1));
    for (int i = 0; i < distinct; ++i) {
        EXPECT_EQ(fields.Field(static_cast<size_t>(i)), "v" + std::to_string(i));
        EXPECT_EQ(fields.CountOf(static_cast<size_t>(i)), 1 + i % 3) << i;
    }
    EXPECT_EQ(fields.Field(distinct), "");
    EXPECT_EQ(fields.CountOf(distinct), 2);
}
