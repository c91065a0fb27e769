#include "base/spss/TXWSPSS.h"
#include "classlib/text/Utf8.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/base/spss/SavTestHelpers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace xw;

namespace {

// SEX, a one-letter string labelled F and M, and Q, a number labelled 1;
// three uncompressed cases (F, 1), (M, 2), (F, 1). M is padded with NULs, as
// some writers pad. With utf8 the file says UTF-8 and a third label's value is
// a Polish letter.
std::string LabelledStrings(bool utf8) {
    SavBuilder sav;
    sav.Header(3, 0, 2).String("SEX", 1).Numeric("Q", 1);
    if (utf8)
        sav.StringValueLabels({{"F", "Female"}, {"M", "Male"}, {"\xc5\xbb", "\xc5\xbbona"}});
    else
        sav.StringValueLabels({{"F", "Female"}, {std::string("M\0\0\0\0\0\0\0", 8), "Male"}});
    sav.Indices({1}).ValueLabels({{1, "Yes"}}).Indices({2});
    if (utf8) sav.Extension(20, "UTF-8");
    sav.End();
    for (const auto& [sex, q] : std::vector<std::pair<std::string, double>>{{"F", 1}, {"M", 2}, {"F", 1}})
        sav.Text(sex, 8).Double(q);
    return sav.bytes;
}

struct Utf8Row {
    std::string value;
    int count;
    std::string label;
    bool operator==(const Utf8Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Utf8Row& row) {
    return out << '[' << row.value << "] " << row.count << ' ' << row.label;
}

std::vector<Utf8Row> Utf8Rows(const TXWSPSSVar& var) {
    std::vector<Utf8Row> rows;
    for (int i = 0; i < var.FFreqList->Count(); ++i) {
        const TXWSPSSFreq* freq = var.FFreqList->FreqAt(i);
        rows.push_back({cl::Utf8Encode(freq->FFreqValue), freq->FFreqCount, cl::Utf8Encode(freq->FreqLabel())});
    }
    return rows;
}

} // namespace

TEST(StringValueLabels, AreReadAsTextsOfAStringList) {
    for (const bool utf8 : {false, true}) {
        auto spss = ReadSav(LabelledStrings(utf8));
        const TXWSPSSValList& sexLabels = *spss->VarList()->VarAt(0)->ValList();
        EXPECT_TRUE(sexLabels.FOfStrings);
        EXPECT_EQ(sexLabels.ValAt(0)->FValueText, u"F");
        EXPECT_EQ(sexLabels.ValAt(1)->FValueText, u"M");
        EXPECT_EQ(sexLabels.ValueShown(*sexLabels.ValAt(1)), u"M");
        if (utf8) {
            EXPECT_EQ(sexLabels.ValAt(2)->FValueText, u"\u017b");
        }
        const TXWSPSSValList& qLabels = *spss->VarList()->VarAt(1)->ValList();
        EXPECT_FALSE(qLabels.FOfStrings);
        EXPECT_EQ(qLabels.ValueShown(*qLabels.ValAt(0)), u"1");
    }
}

// The rows of a string variable carry the labels of their texts, as those of a
// number carry the labels of their numbers.
TEST(StringValueLabels, ShowBesideTheFrequencyRows) {
    const std::string sav = testing_support::TempDir() + "/labelled_strings.sav";
    std::ofstream(sav, std::ios::binary) << LabelledStrings(false);
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(cl::Utf8Decode(sav), nullptr);
    spss.SaveSAV2DAT({}, u".###", nullptr);
    TXWSPSSVar* sex = spss.VarList()->VarAt(0);
    TXWSPSSVar* q = spss.VarList()->VarAt(1);
    spss.GetVarFreq(sex, true, true);
    spss.GetVarFreq(q, true, true);
    EXPECT_EQ(Utf8Rows(*sex), (std::vector<Utf8Row>{{"F", 2, "Female"}, {"M", 1, "Male"}}));
    EXPECT_EQ(Utf8Rows(*q), (std::vector<Utf8Row>{{"1", 2, "Yes"}, {"2", 1, ""}}));
    spss.Clear();
    std::remove((testing_support::TempDir() + "/labelled_strings.###").c_str());
}

namespace {

// CITY, a string of 10 bytes whose labels only the long-string label record
// can hold, named there in lower case; two cases. A broken record loses its
// labels and nothing else.
std::string LongStringLabels(bool broken) {
    SavBuilder labels;
    labels.Int(4).Raw("city").Int(10).Int(broken ? 1000 : 2);
    labels.Int(10).Text("Warszawa", 10).Int(7).Raw("Stolica");
    labels.Int(10).Text("Krakow", 10).Int(6).Raw("Krakow");
    SavBuilder sav;
    sav.Header(2, 0, 2).String("CITY", 10).Extension(21, labels.bytes).End();
    sav.Text("Warszawa", 16).Text("Gdansk", 16);
    return sav.bytes;
}

} // namespace

TEST(StringValueLabels, OfLongStringsComeFromTheirOwnRecord) {
    const std::string sav = testing_support::TempDir() + "/long_string_labels.sav";
    for (const bool broken : {false, true}) {
        std::ofstream(sav, std::ios::binary) << LongStringLabels(broken);
        TXWSPSS spss;
        spss.ReadSAVDefsFromFile(cl::Utf8Decode(sav), nullptr);
        TXWSPSSVar* city = spss.VarList()->VarAt(0);
        ASSERT_EQ(spss.VarList()->Count(), 1);
        if (broken) {
            EXPECT_EQ(city->ValList(), nullptr);
            continue;
        }
        ASSERT_NE(city->ValList(), nullptr);
        EXPECT_TRUE(city->ValList()->FOfStrings);
        spss.SaveSAV2DAT({}, u".###", nullptr);
        spss.GetVarFreq(city, true, true);
        EXPECT_EQ(Utf8Rows(*city), (std::vector<Utf8Row>{{"Gdansk    ", 1, ""}, {"Warszawa  ", 1, "Stolica"}}));
        spss.Clear();
        std::remove((testing_support::TempDir() + "/long_string_labels.###").c_str());
    }
}

namespace {

// The 8 bytes of a string's missing value, where the variable record keeps a
// number's.
double StringUnit(const std::string& text) {
    std::string unit = text;
    unit.resize(8, ' ');
    double value = 0;
    std::memcpy(&value, unit.data(), sizeof value);
    return value;
}

} // namespace

// A string variable's declared missing values mark its rows missing, as a
// number's do; the value is read in the file's encoding, compared with the
// row's text without its trailing blanks. A string longer than 8 bytes has
// its missing values in a record of their own, named by the variable.
TEST(StringMissingValues, MarkTheirFrequencyRowsMissing) {
    const struct {
        const char* name;
        bool utf8;
        int width;
        std::string missing;
        std::vector<std::string> values;
        std::vector<Utf8Row> rows;
    } cases[] = {
        {"code page",
         false,
         3,
         "XXX",
         {"XXX", "abc", "XXX", "XX"},
         {{"XX ", 1, ""}, {"XXX", 2, "sysmis"}, {"abc", 1, ""}}},
        {"UTF-8", true, 3, "\xc3\xb3", {"\xc3\xb3", "a"}, {{"a  ", 1, ""}, {"\xc3\xb3 ", 1, "sysmis"}}},
        {"long string",
         false,
         12,
         "XXX",
         {"XXX", "XXX plus", "XXX"},
         {{"XXX         ", 2, "sysmis"}, {"XXX plus    ", 1, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t caseBytes = (static_cast<size_t>(c.width) + 7) / 8 * 8;
        SavBuilder file;
        file.Header(static_cast<int32_t>(c.values.size()), 0, static_cast<int32_t>(caseBytes / 8));
        if (c.width <= 8) {
            file.Variable(c.width, "ANS", c.width, 0, "", 1, {StringUnit(c.missing)});
        } else {
            file.String("ANS", c.width);
            SavBuilder missing;
            missing.Int(3).Raw("ans").Byte(1).Int(8).Text(c.missing, 8);
            file.Extension(22, missing.bytes);
        }
        if (c.utf8) file.Extension(20, "UTF-8");
        file.End();
        for (const std::string& value : c.values) file.Text(value, caseBytes);
        const std::string sav = testing_support::TempDir() + "/string_missing.sav";
        std::ofstream(sav, std::ios::binary) << file.bytes;
        TXWSPSS spss;
        spss.ReadSAVDefsFromFile(cl::Utf8Decode(sav), nullptr);
        spss.SaveSAV2DAT({}, u".###", nullptr);
        TXWSPSSVar* ans = spss.VarList()->VarAt(0);
        spss.GetVarFreq(ans, true, true);
        std::vector<Utf8Row> rows = Utf8Rows(*ans);
        std::sort(rows.begin(), rows.end(), [](const Utf8Row& a, const Utf8Row& b) { return a.value < b.value; });
        EXPECT_EQ(rows, c.rows);
        spss.Clear();
        std::remove((testing_support::TempDir() + "/string_missing.###").c_str());
    }
}

namespace {

// A UTF-8 file of towns whose names no Western code page holds, in pairs of
// equal length (Київ and Суми, Одеса and Львів, Харків and Херсон), labelled
// through the long-string label record, beside ANS, a Polish answer labelled
// through a value-label record.
std::string UkrainianTowns() {
    const std::vector<std::pair<std::string, std::string>> towns = {
        {"\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2",
         "\xD0\xA1\xD1\x82\xD0\xBE\xD0\xBB\xD0\xB8\xD1\x86\xD1\x8F"}, // Київ Столиця
        {"\xD0\xA1\xD1\x83\xD0\xBC\xD0\xB8", "\xD0\xA1\xD1\x85\xD1\x96\xD0\xB4"}, // Суми Схід
        {"\xD0\x9E\xD0\xB4\xD0\xB5\xD1\x81\xD0\xB0",
         "\xD0\x9F\xD1\x96\xD0\xB2\xD0\xB4\xD0\xB5\xD0\xBD\xD1\x8C"}, // Одеса Південь
        {"\xD0\x9B\xD1\x8C\xD0\xB2\xD1\x96\xD0\xB2", "\xD0\x97\xD0\xB0\xD1\x85\xD1\x96\xD0\xB4"}, // Львів Захід
    };
    SavBuilder labels;
    labels.Int(5).Raw("MISTO").Int(12).Int(static_cast<int32_t>(towns.size()));
    for (const auto& [town, label] : towns)
        labels.Int(12).Text(town, 12).Int(static_cast<int32_t>(label.size())).Raw(label);
    SavBuilder sav;
    sav.Header(9, 0, 3)
        .String("MISTO", 12)
        .String("ANS", 8)
        .StringValueLabels({{"\xC5\xBC"
                             "adne",
                             "\xC5\xBB"
                             "adne z nich"}}) // żadne: Żadne z nich
        .Indices({3})
        .Extension(21, labels.bytes)
        .Extension(20, "UTF-8")
        .End();
    const char* const kharkiv = "\xD0\xA5\xD0\xB0\xD1\x80\xD0\xBA\xD1\x96\xD0\xB2"; // Харків, 12 bytes
    const char* const kherson = "\xD0\xA5\xD0\xB5\xD1\x80\xD1\x81\xD0\xBE\xD0\xBD"; // Херсон
    const std::string cases[][2] = {
        {towns[0].first, "tak"},
        {towns[1].first, "\xC5\xBC"
                         "adne"},
        {towns[0].first, "tak"},
        {towns[2].first, "tak"},
        {towns[3].first, "\xC5\xBC"
                         "adne"},
        {towns[2].first, "tak"},
        {kharkiv, "tak"},
        {kherson, "tak"},
        {kherson, "tak"},
    };
    for (const auto& [town, answer] : cases) sav.Text(town, 16).Text(answer, 8);
    return sav.bytes;
}

} // namespace

// On a system whose code page lacks their letters, a UTF-8 file's string
// values are still counted apart, each under its own letters with its label:
// the copy keeps the file's bytes and the rows decode them.
TEST(StringValueLabels, OfAUtf8FileShowWithEveryLetterOnAnEnglishSystem) {
    SystemCodePageGuard english(1252);
    const std::string sav = testing_support::TempDir() + "/ukrainian_towns.sav";
    std::ofstream(sav, std::ios::binary) << UkrainianTowns();
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(cl::Utf8Decode(sav), nullptr);
    spss.SaveSAV2DAT({}, u".###", nullptr);
    TXWSPSSVar* town = spss.VarList()->VarAt(0);
    TXWSPSSVar* answer = spss.VarList()->VarAt(1);
    spss.GetVarFreq(town, true, true);
    spss.GetVarFreq(answer, true, true);
    std::vector<Utf8Row> towns = Utf8Rows(*town);
    std::sort(towns.begin(), towns.end(), [](const Utf8Row& a, const Utf8Row& b) { return a.value < b.value; });
    EXPECT_EQ(towns, (std::vector<Utf8Row>{
                         {"\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2    ", 2,
                          "\xD0\xA1\xD1\x82\xD0\xBE\xD0\xBB\xD0\xB8\xD1\x86\xD1\x8F"},
                         {"\xD0\x9B\xD1\x8C\xD0\xB2\xD1\x96\xD0\xB2  ", 1, "\xD0\x97\xD0\xB0\xD1\x85\xD1\x96\xD0\xB4"},
                         {"\xD0\x9E\xD0\xB4\xD0\xB5\xD1\x81\xD0\xB0  ", 2,
                          "\xD0\x9F\xD1\x96\xD0\xB2\xD0\xB4\xD0\xB5\xD0\xBD\xD1\x8C"},
                         {"\xD0\xA1\xD1\x83\xD0\xBC\xD0\xB8    ", 1, "\xD0\xA1\xD1\x85\xD1\x96\xD0\xB4"},
                         {"\xD0\xA5\xD0\xB0\xD1\x80\xD0\xBA\xD1\x96\xD0\xB2", 1, ""},
                         {"\xD0\xA5\xD0\xB5\xD1\x80\xD1\x81\xD0\xBE\xD0\xBD", 2, ""},
                     }));
    std::vector<Utf8Row> answers = Utf8Rows(*answer);
    std::sort(answers.begin(), answers.end(), [](const Utf8Row& a, const Utf8Row& b) { return a.value < b.value; });
    EXPECT_EQ(answers, (std::vector<Utf8Row>{{"tak     ", 7, ""},
                                             {"\xC5\xBC"
                                              "adne  ",
                                              2,
                                              "\xC5\xBB"
                                              "adne z nich"}}));
    spss.Clear();
    std::remove((testing_support::TempDir() + "/ukrainian_towns.###").c_str());
}

// A UTF-8 file whose writer cut its values inside a letter (żółw, żółty and
// żóąk in five bytes): values of other bytes are other rows, each shown with
// its broken byte and found its label by its bytes, as a five-byte field
// holds the label's value; the copy keeps the bytes.
TEST(StringValueLabels, ValuesCutInsideALetterKeepTheirRowsAndLabels) {
    const std::string zolw = "\xC5\xBC\xC3\xB3\xC5\x82w"; // żółw
    const std::string zolty = "\xC5\xBC\xC3\xB3\xC5\x82ty"; // żółty
    const std::string zoak = "\xC5\xBC\xC3\xB3\xC4\x85k"; // żóąk
    SavBuilder sav;
    sav.Header(10, 0, 1)
        .Variable(5, "ZW", 5)
        .StringValueLabels({{zolw, "turtle"}, {zolty, "yellow"}, {zoak, "beetle"}})
        .Indices({1})
        .Extension(20, "UTF-8")
        .End();
    for (int i = 0; i < 10; ++i) sav.Text((i < 5 ? zolw : i < 8 ? zolty : zoak).substr(0, 5), 8);
    const std::string path = testing_support::TempDir() + "/cut_letters.sav";
    std::ofstream(path, std::ios::binary) << sav.bytes;
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(cl::Utf8Decode(path), nullptr);
    spss.SaveSAV2DAT({}, u".###", nullptr);
    const std::string copy = testing_support::ReadFileBytes(testing_support::TempDir() + "/cut_letters.###");
    EXPECT_EQ(copy.substr(0, 7), zolw.substr(0, 5) + "\r\n");
    TXWSPSSVar* var = spss.VarList()->VarAt(0);
    for (const bool caseSens : {true, false}) {
        spss.GetVarFreq(var, caseSens, true);
        EXPECT_EQ(Utf8Rows(*var),
                  (std::vector<Utf8Row>{{"\xC5\xBC\xC3\xB3<C4>", 2, "beetle"}, {"\xC5\xBC\xC3\xB3<C5>", 8, "turtle"}}))
            << caseSens;
    }
    spss.Clear();
    std::remove((testing_support::TempDir() + "/cut_letters.###").c_str());
}
