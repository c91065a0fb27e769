/*
 * Builds small SPSS system files in memory, record by record, and checks what the reader makes of
 * them. A SavBuilder chain lays down the header, the variable records, value labels with their
 * index records, extension records, the termination record and then the case data. ReadSav turns
 * the bytes into definitions whose names, positions, labels and missing values are compared, while
 * CopySav shows the cases as fixed-width text lines. Broken dictionaries must end in
 * ESAVFormatError. Results also depend on two pieces of program-wide state, the system code page
 * and CurrentLang, so tests that need a certain setting set it themselves.
 */
#include "base/XWLang.h"
#include "base/spss/reader/SavFormatError.h"
#include "classlib/core/Exception.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/base/spss/SavTestHelpers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

using namespace xw;

namespace {

// A file with one numeric variable and the given header fields.
std::string WithHeader(int32_t layout, int32_t caseSize, int32_t compression, int32_t weight, int32_t cases) {
    SavBuilder file;
    // Header takes its arguments in another order than this function: cases, compression, case
    // size, layout, weight. All are int32_t, so a swap would compile unnoticed.
    file.Header(cases, compression, caseSize, layout, weight).Numeric("A", 8).End();
    // One double per case matches the single numeric variable. A count of 0 or -1 writes no data
    // at all.
    for (int i = 0; i < cases; ++i) file.Double(i);
    return file.bytes;
}

} // namespace

// The weight index counts from 1 and 0 means unweighted, so with a case size of 1 the value 1 is
// the highest that reads, and 2 and -1 fail. The compressed row has no cases, which spares it
// compressed data. Each failing row departs from a readable header in one field, so a failure
// points at that field's check.
TEST(SavReader, HeaderChecks) {
    const struct {
        const char* name;
        int32_t layout, caseSize, compression, weight, cases;
        bool reads;
    } cases[] = {
        {"layout 2", 2, 1, 0, 0, 1, true},
        {"layout 3", 3, 1, 0, 0, 1, true},
        {"compressed", 2, 1, 1, 0, 0, true},
        {"weighted by the only variable", 2, 1, 0, 1, 1, true},
        {"layout 4", 4, 1, 0, 0, 1, false},
        {"compression 2", 2, 1, 2, 0, 1, false},
        {"compression -1", 2, 1, -1, 0, 1, false},
        {"weight index above the case size", 2, 1, 0, 2, 1, false},
        {"negative weight index", 2, 1, 0, -1, 1, false},
        {"unknown case count", 2, 1, 0, 0, -1, false},
        {"negative case size", 2, -1, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        const std::string bytes = WithHeader(c.layout, c.caseSize, c.compression, c.weight, c.cases);
        if (c.reads) {
            EXPECT_NO_THROW(ReadSav(bytes)) << c.name;
        } else {
            EXPECT_THROW(ReadSav(bytes), ESAVFormatError) << c.name;
        }
    }
}

TEST(SavReader, HeaderFieldsAreKept) {
    auto spss = ReadSav(WithHeader(2, 1, 0, 1, 3));
    EXPECT_EQ(spss->FSAVRecsCount, 3);
    EXPECT_EQ(spss->FSAVVarsInternalCount, 1);
    EXPECT_EQ(spss->FSAVWeightedByIndex, 1);
    // The data begin after the 176-byte header, one 32-byte variable record without label or
    // missing values, and the 8-byte termination record, hence offset 216.
    EXPECT_EQ(spss->FSAVDataPos, 176 + 32 + 8);
    // The release comes from the machine-integer record. This file has none, so all three parts
    // stay zero.
    EXPECT_EQ(spss->SAVDataRel(), u"0.0.0");
}

// Positions count from 1 and follow the widths in the output line, not the 8-byte slots of the
// file. A takes columns 1 to 8, B column 9 and C columns 10 to 29, which makes a record of 29.
TEST(SavReader, PositionsFollowTheSizes) {
    SavBuilder file;
    file.Header(0).Numeric("A", 8).Numeric("B", 1).String("C", 20).End();
    auto spss = ReadSav(file.bytes);
    ASSERT_EQ(spss->FSAVVarsCount, 3);
    EXPECT_EQ(spss->VarList()->VarAt(0)->Pos(), 1);
    EXPECT_EQ(spss->VarList()->VarAt(1)->Pos(), 9);
    EXPECT_EQ(spss->VarList()->VarAt(2)->Pos(), 10);
    EXPECT_EQ(spss->VarList()->VarAt(2)->Kind(), vkString);
    EXPECT_EQ(spss->FSAVRecLength, 29);
}

// A negative missing-value kind stands for a range: -2 is followed by its two bounds, -3 by the
// bounds and one single value. A positive kind counts single values. Reading too few or too many
// doubles would shift the records behind, so AFTER at the end proves that the reader kept in step.
TEST(SavReader, MissingRangesAreConsumedInStep) {
    SavBuilder file;
    file.Header(0)
        .Variable(0, "R", 3, 0, "Range", -2, {7, 9})
        .Variable(0, "RV", 3, 0, "", -3, {7, 9, 99})
        .Variable(0, "D", 2, 0, "", 3, {1, 2, 3})
        .Variable(0, "D2", 2, 0, "", 3, {1, 2, 3})
        .Numeric("AFTER", 4)
        .End();
    auto spss = ReadSav(file.bytes);
    ASSERT_EQ(spss->FSAVVarsCount, 5);
    const TXWSPSSVarList& vars = *spss->VarList();
    EXPECT_EQ(vars.VarAt(0)->Desc(), u"Range");
    EXPECT_TRUE(vars.VarAt(0)->IsMis(8.5));
    // R has just the range 7 to 9, so 99 is a valid value here, while RV below lists 99 as its
    // extra value.
    EXPECT_FALSE(vars.VarAt(0)->IsMis(99));
    EXPECT_TRUE(vars.VarAt(1)->IsMis(99));
    EXPECT_TRUE(vars.VarAt(2)->IsMis(3));
    // These are pointers: two variables with equal missing values share one list. Four variables
    // with missing values therefore give three lists in the collection, one each for R and RV and
    // one for D and D2.
    EXPECT_EQ(vars.VarAt(2)->MisList(), vars.VarAt(3)->MisList());
    EXPECT_EQ(spss->MisColl()->Count(), 3);
    EXPECT_EQ(vars.VarAt(4)->ID(), u"AFTER");
    EXPECT_EQ(vars.VarAt(4)->MisList(), nullptr);
}

// Label sets count as equal whatever their order and the case of their letters. The second set
// repeats the first as 2 "no", 1 "YES", so Q1, Q2 and Q3 all point to one list, and the spelling
// read first, "Yes", is the one kept.
TEST(SavReader, EqualValueLabelsShareOneList) {
    SavBuilder file;
    file.Header(0)
        .Numeric("Q1", 1)
        .Numeric("Q2", 1)
        .Numeric("Q3", 1)
        .ValueLabels({{1, "Yes"}, {2, "No"}})
        .Indices({1})
        .ValueLabels({{2, "no"}, {1, "YES"}})
        .Indices({2, 3})
        .End();
    auto spss = ReadSav(file.bytes);
    ASSERT_EQ(spss->ValColl()->Count(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(spss->VarList()->VarAt(i)->ValList(), spss->ValColl()->ValListAt(0));
    EXPECT_EQ(spss->ValColl()->ValListAt(0)->ValAt(0)->FLabel, u"Yes");
}

// Extension 13 holds short=long pairs parted by tabs. XX matches no variable and must be passed
// over without losing the pair behind it. A long name becomes the ID in capitals, while ShortID
// keeps the name of the variable record.
TEST(SavReader, LongNamesRenameAndKeepTheShortName) {
    SavBuilder file;
    file.Header(0).Numeric("Q1", 1).Numeric("Q2", 1).Extension(13, "Q1=Question_one\tXX=Nobody\tQ2=Second").End();
    auto spss = ReadSav(file.bytes);
    EXPECT_EQ(spss->VarList()->VarAt(0)->ID(), u"QUESTION_ONE");
    EXPECT_EQ(spss->VarList()->VarAt(0)->ShortID(), u"Q1");
    EXPECT_EQ(spss->VarList()->VarAt(1)->ID(), u"SECOND");
}

// A string wider than 255 is stored as several string variables, and extension 14 gives the true
// length under the first one's name. A full segment takes 255 bytes but carries 252 of the text,
// so 600 is 252 + 252 + 96. The segments must merge into one variable, or AFTER would not be the
// second.
TEST(SavReader, VeryLongStringBecomesOneVariable) {
    SavBuilder file;
    // The length 12 is passed to std::string because the record contains a zero byte, at which a
    // plain literal would be cut off.
    file.Header(0)
        .String("S600", 255)
        .String("S6001", 255)
        .String("S6002", 96)
        .Numeric("AFTER", 4)
        .Extension(14, std::string("S600=00600\0\t", 12))
        .End();
    auto spss = ReadSav(file.bytes);
    ASSERT_EQ(spss->FSAVVarsCount, 2);
    const TXWSPSSVar* text = spss->VarList()->VarAt(0);
    EXPECT_EQ(text->Size(), 600);
    // This is the width of the segments as stored, 255 + 255 + 96 = 606, against the 600 bytes of
    // text that set the position of the next variable.
    EXPECT_EQ(text->FSizeLongSAV, 606);
    EXPECT_EQ(spss->VarList()->VarAt(1)->Pos(), 601);
    EXPECT_EQ(spss->FSAVRecLength, 604);
    ASSERT_EQ(spss->CaseLayout().fields[0].segments, (std::vector<int>{255, 255, 96}));
}

// The lone 5 is no known record type and has no length to skip by, so reading goes on right after
// its four bytes. Extension 99 does state its size and count and is skipped by them.
TEST(SavReader, UnknownRecordTypeIsPassedOver) {
    SavBuilder file;
    file.Header(0).Int(5).Numeric("A", 2).Extension(99, "whatever").End();
    auto spss = ReadSav(file.bytes);
    EXPECT_EQ(spss->FSAVVarsCount, 1);
    EXPECT_EQ(spss->VarList()->VarAt(0)->ID(), u"A");
}

// A file says UTF-8 by its encoding record, spelt in either case, or without
// that record by its machine record's character code alone; the encoding
// record wins where both speak.
TEST(SavReader, EveryDeclarationOfUtf8IsRead) {
    // Windows-1252 has no ż, ł or ć, so the label cannot come out right by way of the system code
    // page. Only a reader that took the file for UTF-8 gets the expected text.
    SystemCodePageGuard english(1252);
    const std::string label = "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"; // "Zażółć" in UTF-8
    const struct {
        const char* name;
        const char* encoding; // nullptr: no encoding record
        int32_t characterCode; // 0: no machine record
        bool utf;
    } cases[] = {
        {"upper-case record", "UTF-8", 0, true},
        {"lower-case record", "utf-8", 0, true},
        {"record without a hyphen", "utf8", 0, true},
        {"character code alone", nullptr, 65001, true},
        {"record and character code", "UTF-8", 65001, true},
        {"a code page's record beside the character code", "windows-1252", 65001, false},
        {"a code page's character code", nullptr, 1252, false},
        {"nothing", nullptr, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavBuilder file;
        file.Header(0);
        // The eight integers after subtype 3, size 4 and count 8 start with the release 21.0.2 and
        // end with the character code.
        if (c.characterCode != 0)
            file.Int(7).Int(3).Int(4).Int(8).Int(21).Int(0).Int(2).Int(1).Int(1).Int(1).Int(2).Int(c.characterCode);
        file.Variable(0, "A", 2, 0, label).ValueLabels({{1, label}}).Indices({1});
        // The encoding record stands behind the label texts it applies to, so the reader cannot
        // settle their decoding before it has seen the whole dictionary.
        if (c.encoding != nullptr) file.Extension(20, c.encoding);
        file.End();
        auto spss = ReadSav(file.bytes);
        EXPECT_EQ(spss->FIsUTF, c.utf);
        // The comparison must match c.utf both ways: the text is right where UTF-8 is declared,
        // and must differ where it is not.
        EXPECT_EQ(spss->VarList()->VarAt(0)->Desc() == u"Zażółć", c.utf);
        EXPECT_EQ(spss->ValColl()->ValListAt(0)->ValAt(0)->FLabel == u"Zażółć", c.utf);
    }
}

TEST(SavReader, MachineRecordsAreReadWithinTheirLength) {
    SavBuilder file;
    file.Header(0).Int(7).Int(3).Int(4).Int(8).Int(21).Int(0).Int(2);
    // Five more integers fill up the eight that the record announces.
    for (int i = 0; i < 5; ++i) file.Int(1);
    file.Int(7).Int(4).Int(8).Int(3).Double(-1).Double(5).Double(-5);
    // A machine-integer record shorter than usual must not put reading out of step.
    file.Int(7).Int(3).Int(4).Int(1).Int(0x77);
    file.Numeric("A", 3).End();
    auto spss = ReadSav(file.bytes);
    // The later one-integer record holds 0x77 where the major release would stand, yet the release
    // of the full record must survive.
    EXPECT_EQ(spss->SAVDataRel(), u"21.0.2");
    EXPECT_EQ(spss->FDataFileMisMaxMin.MaxVal, 5);
    EXPECT_EQ(spss->FSAVVarsCount, 1);
}

TEST(SavReader, ProgressGetsTheReadingText) {
    SavBuilder file;
    file.Header(0).Numeric("A", 2).End();
    // ReadSav takes no progress object, so this test calls the stream reader directly.
    cl::MemoryStream stream(file.bytes);
    TXWProgress progress;
    TXWSPSS spss;
    spss.ReadSAVDefsFromStream(stream, &progress);
    EXPECT_EQ(progress.Txt(), u"Reading SAV file definition...");
}

TEST(SavReader, MalformedDictionariesFailWithAFormatError) {
    // Returns a new builder by value each time, so the chains below do not add to one another's
    // bytes.
    const auto header = [] {
        SavBuilder file;
        file.Header(0);
        return file;
    };
    // Each row is broken in one way, with counts and sizes that are negative or reach beyond the
    // file. In the overflow row, 0x7FFFFFFF times itself leaves 1 in 32 bits, so a product taken
    // in that width would pass for a one-byte payload. Strings with a zero byte again need their
    // length spelt out.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"header too short", SavBuilder().Text("$FL2", 100).bytes},
        {"no termination record", header().Numeric("A", 2).bytes},
        {"empty dictionary", header().End().bytes},
        {"index record before labels", header().Numeric("A", 2).Indices({1}).End().bytes},
        {"index beyond the dictionary", header().Numeric("A", 2).ValueLabels({{1, "x"}}).Indices({2}).End().bytes},
        {"index zero", header().Numeric("A", 2).ValueLabels({{1, "x"}}).Indices({0}).End().bytes},
        {"negative label count", header().Numeric("A", 2).Int(3).Int(-1).End().bytes},
        {"label count beyond the file", header().Numeric("A", 2).Int(3).Int(1000000000).End().bytes},
        {"negative index count", header().Numeric("A", 2).ValueLabels({{1, "x"}}).Int(4).Int(-3).End().bytes},
        {"negative document count", header().Numeric("A", 2).Int(6).Int(-5).End().bytes},
        {"document beyond the file", header().Numeric("A", 2).Int(6).Int(1000).End().bytes},
        {"extension size times count overflows",
         header().Numeric("A", 2).Int(7).Int(99).Int(0x7FFFFFFF).Int(0x7FFFFFFF).End().bytes},
        {"extension with a negative size", header().Numeric("A", 2).Int(7).Int(99).Int(-8).Int(1).End().bytes},
        {"extension with a negative count", header().Numeric("A", 2).Int(7).Int(11).Int(4).Int(-1).End().bytes},
        {"extension beyond the file", header().Numeric("A", 2).Int(7).Int(13).Int(1).Int(4096).Raw("A=B").bytes},
        {"negative label length",
         header().Int(2).Int(0).Int(1).Int(0).Int(0x050200).Int(0x050200).Text("A", 8).Int(-4).End().bytes},
        {"label beyond the file",
         header().Int(2).Int(0).Int(1).Int(0).Int(0x050200).Int(0x050200).Text("A", 8).Int(4000).End().bytes},
        {"missing-value kind 5", header().Variable(0, "A", 2, 0, "", 5, {1, 2, 3, 4, 5}).End().bytes},
        {"variable type below -1", header().Variable(-7, "A", 2).End().bytes},
        {"truncated variable record", header().Int(2).Int(0).Int(0).bytes},
        {"very long string without segments",
         header().String("S", 255).Extension(14, std::string("S=00600\0\t", 9)).End().bytes},
        {"very long string length no integer",
         header().String("S", 255).Extension(14, std::string("S=abc\0\t", 7)).End().bytes},
        {"very long string on a number",
         header().Numeric("N", 8).Extension(14, std::string("N=00300\0\t", 9)).End().bytes},
    };
    // Another exception type, such as one from a failed allocation or a short stream read, would
    // fail the row too. A reader must therefore check a count before acting on it.
    for (const auto& c : cases) EXPECT_THROW(ReadSav(c.bytes), ESAVFormatError) << c.name;
}

TEST(SavReader, FormatErrorsSpeakTheCurrentLanguage) {
    SavBuilder file;
    // End is left out on purpose, so the missing termination record is the error reported.
    file.Header(0).Numeric("A", 2);
    const TXWLangSet saved = CurrentLang;
    CurrentLang = ls_PL;
    try {
        ReadSav(file.bytes);
        ADD_FAILURE();
    } catch (const ESAVFormatError& error) {
        EXPECT_NE(error.Message().find(u"rekordu końcowego"), cl::ustring::npos);
    }
    // CurrentLang is shared by the whole program, so the former language is put back for the tests
    // that follow.
    CurrentLang = saved;
}

TEST(SavReader, AVariableWithoutANameIsRefusedNamingItsRecord) {
    SavBuilder file;
    // The second record is the continuation of S; the nameless variable is the fourth.
    file.Header(0).String("S", 16).Numeric("A", 2).Numeric("", 3).Numeric("C", 4).End();
    try {
        ReadSav(file.bytes);
        ADD_FAILURE() << "a nameless variable was read";
    } catch (const ESAVFormatError& error) {
        // The number counts variable records, continuations included: S takes records 1 and 2, A
        // takes 3. Counting variables would give 3 and point to the wrong record.
        EXPECT_NE(error.Message().find(u"variable record 4 has no name"), cl::ustring::npos)
            << cl::Utf8Encode(error.Message());
    }
}

// The three records give B an empty long name, a blank one, and an entry without an equals sign.
// In each, B keeps its short name and C still gets its own.
TEST(SavReader, AnEmptyOrBlankLongNameKeepsTheShortNameAndThePlace) {
    for (const char* record : {"A=First\tB=\tC=Third", "A=First\tB=   \tC=Third", "A=First\tB\tC=Third"}) {
        SavBuilder file;
        file.Header(1).Numeric("A", 1).Numeric("B", 2).Numeric("C", 3).Extension(13, record).End();
        file.Double(1).Double(22).Double(333);
        auto spss = ReadSav(file.bytes);
        ASSERT_EQ(spss->FSAVVarsCount, 3) << record;
        const TXWSPSSVarList& vars = *spss->VarList();
        EXPECT_EQ(vars.VarAt(0)->ID(), u"FIRST") << record;
        EXPECT_EQ(vars.VarAt(1)->ID(), u"B") << record;
        EXPECT_EQ(vars.VarAt(2)->ID(), u"THIRD") << record;
        EXPECT_EQ(vars.VarAt(2)->Pos(), 4) << record;
        EXPECT_EQ(CopySav(file.bytes), "122333\r\n") << record;
    }
}

// A lookup by name alone would give both pairs for Q1 to one variable. The pairs are dealt out in
// order instead, First to the first Q1 and Second to the next. R2 finds r2 regardless of case, and
// two equal IDs are allowed to stand side by side.
TEST(SavReader, RepeatedNamesKeepEveryVariableInItsPlace) {
    SavBuilder file;
    // Two records of one short name, and two long names that come out the same.
    file.Header(1)
        .Numeric("Q1", 1)
        .Numeric("Q1", 2)
        .Numeric("R", 1)
        .Numeric("r2", 1)
        .Extension(13, "Q1=First\tQ1=Second\tR=Same\tR2=same")
        .End();
    file.Double(1).Double(22).Double(3).Double(4);
    auto spss = ReadSav(file.bytes);
    ASSERT_EQ(spss->FSAVVarsCount, 4);
    const TXWSPSSVarList& vars = *spss->VarList();
    EXPECT_EQ(vars.VarAt(0)->ID(), u"FIRST");
    EXPECT_EQ(vars.VarAt(1)->ID(), u"SECOND");
    EXPECT_EQ(vars.VarAt(2)->ID(), u"SAME");
    EXPECT_EQ(vars.VarAt(3)->ID(), u"SAME");
    EXPECT_EQ(vars.VarAt(3)->ShortID(), u"r2");
    EXPECT_EQ(CopySav(file.bytes), "12234\r\n");
}

TEST(SavReader, LongNamesOfEveryVariableInAnyOrder) {
    // Thousands of pairs, listed backwards, each finds its own variable.
    const int count = 3000;
    SavBuilder file;
    file.Header(0);
    for (int i = 0; i < count; ++i) file.Numeric(testing_support::Numbered("V", i), 1);
    std::string record;
    for (int i = count - 1; i >= 0; --i)
        record += testing_support::Numbered("V", i) + "=Long_" + std::to_string(i) + "\t";
    file.Extension(13, record).End();
    auto spss = ReadSav(file.bytes);
    ASSERT_EQ(spss->FSAVVarsCount, count);
    // Steps of 499 check seven variables from 0 to 2994, spread over the whole list.
    for (int i = 0; i < count; i += 499)
        EXPECT_EQ(spss->VarList()->VarAt(i)->ID(), cl::Utf8Decode("LONG_" + std::to_string(i)));
}

namespace {

// "płeć", "dochód" and "województwo" in UTF-8: short names of whole letters
// (at most eight bytes), the long names in the long-name record.
const std::string kPlec = "p\xC5\x82"
                          "e\xC4\x87";
// The literals are split because a hex escape runs on over every hex digit that follows: "\xB3d"
// would be read as one escape, as d is a hex digit. The name takes 7 bytes, within the 8 of a
// short name.
const std::string kDochod = "doch\xC3\xB3"
                            "d";
// With 12 bytes this does not fit a short name, so the file carries it only as the long name of
// WOJ1.
const std::string kWojewodztwoLong = "wojew\xC3\xB3"
                                     "dztwo";

// The bytes are UTF-8 whatever encoding is declared, so a caller can have the same names read
// under another declaration. The encoding record comes after the names it governs.
std::string PolishNamesFile(const char* encoding) {
    SavBuilder file;
    file.Header(1)
        .Numeric(kPlec, 1)
        .Numeric(kDochod, 2)
        .Numeric("WOJ1", 1)
        .Extension(13, kPlec + "=" + kPlec + "\t" + kDochod + "=" + kDochod + "\tWOJ1=" + kWojewodztwoLong)
        .Extension(20, encoding)
        .End();
    file.Double(1).Double(22).Double(3);
    return file.bytes;
}

} // namespace

// The ID made from a long name is put in capitals after decoding, so ł becomes Ł. Capitalising the
// raw bytes could not do that. ShortID keeps the small letters.
TEST(SavReader, NamesAreDecodedAsTheFileDeclaresAsTheLabelsAre) {
    const SystemCodePageGuard codePage(1250);
    auto spss = ReadSav(PolishNamesFile("UTF-8"));
    const TXWSPSSVarList& vars = *spss->VarList();
    ASSERT_EQ(vars.Count(), 3);
    EXPECT_EQ(vars.VarAt(0)->ID(), u"PŁEĆ");
    EXPECT_EQ(vars.VarAt(0)->ShortID(), u"płeć");
    EXPECT_EQ(vars.VarAt(1)->ID(), u"DOCHÓD");
    EXPECT_EQ(vars.VarAt(2)->ID(), u"WOJEWÓDZTWO");
    EXPECT_EQ(vars.VarAt(2)->ShortID(), u"WOJ1");
    EXPECT_EQ(CopySav(PolishNamesFile("UTF-8")), "1223\r\n");
}

TEST(SavReader, AShortNameOfAUtf8FileIsDecodedWithoutALongName) {
    const SystemCodePageGuard codePage(1250);
    SavBuilder file;
    file.Header(0).Numeric(kPlec, 1).Extension(20, "UTF-8").End();
    auto spss = ReadSav(file.bytes);
    // Without a long-name record the ID is the short name as written, so it stays in small
    // letters.
    EXPECT_EQ(spss->VarList()->VarAt(0)->ID(), u"płeć");
}

// The key in extension 14 must match the short name although the encoding is declared only
// afterwards. If the match failed, the two segments would remain two variables. The length 300 is
// 252 from the first segment and 48 from the second.
TEST(SavReader, AVeryLongStringOfAUtf8FileFindsItsPolishShortName) {
    const SystemCodePageGuard codePage(1250);
    const std::string name = "ul\xC4\x85"; // "ulą"
    SavBuilder file;
    file.Header(0)
        .String(name, 255)
        .String(name + "1", 48)
        .Extension(14, name + "=00300" + std::string("\0\t", 2))
        .Extension(20, "UTF-8")
        .End();
    auto spss = ReadSav(file.bytes);
    ASSERT_EQ(spss->FSAVVarsCount, 1);
    EXPECT_EQ(spss->VarList()->VarAt(0)->ID(), u"ulą");
    EXPECT_EQ(spss->VarList()->VarAt(0)->Size(), 300);
}

// A project written before names were decoded by the file's encoding names
// the variables as the system code page spelled their bytes.
TEST(SavReader, EveryVariableKnowsTheNameItWasReadAsBefore) {
    const SystemCodePageGuard codePage(1250);
    auto spss = ReadSav(PolishNamesFile("UTF-8"));
    const TXWSPSSVarList& vars = *spss->VarList();
    const cl::CodePage& system = cl::CodePage::System();
    EXPECT_EQ(vars.VarAt(0)->FormerID(), cl::AnsiUpperCase(system.ToUnicode(kPlec)));
    // The ó of dochód is the bytes C3 B3, which windows-1250 spells Ă and ł, and capitals make
    // that DOCHĂŁD.
    EXPECT_EQ(vars.VarAt(1)->FormerID(), u"DOCHĂŁD");
    EXPECT_EQ(vars.VarAt(2)->FormerID(), cl::AnsiUpperCase(system.ToUnicode(kWojewodztwoLong)));
    // Names read alike either way have no other former name.
    auto plain = ReadSav(PolishNamesFile("windows-1250"));
    EXPECT_EQ(plain->VarList()->VarAt(1)->FormerID(), plain->VarList()->VarAt(1)->ID());
}

namespace {

// PŁEĆ, a one-byte string labelled "Płeć respondenta", whose value Ł is
// labelled "Łódź", written in windows-1250 bytes; two cases, Ł and K. The code
// page is declared by the encoding record, by the character code of the
// machine record, or not at all.
std::string Windows1250File(const std::string& encoding, int32_t characterCode) {
    SavBuilder file;
    file.Header(2, 0, 1);
    if (characterCode != 0) {
        file.Int(7).Int(3).Int(4).Int(8).Int(21).Int(0).Int(2);
        file.Int(-1).Int(1).Int(1).Int(2).Int(characterCode);
    }
    file.Variable(1,
                  "P\xA3"
                  "E\xC6",
                  1, 0,
                  "P\xB3"
                  "e\xE6 respondenta")
        .StringValueLabels({{"\xA3", "\xA3\xF3"
                                     "d\x9F"}})
        .Indices({1});
    if (!encoding.empty()) file.Extension(20, encoding);
    file.End().Text("\xA3", 8).Text("K", 8);
    return file.bytes;
}

} // namespace

// A file in a code page other than the system's shows its names, labels and
// string values as it declares them: on an English system a windows-1250
// file's Polish letters are read as the Polish letters they are, in the
// frequencies too. The name the system code page spells stays the former name.
TEST(SavReader, TheTextsOfADeclaredCodePageAreReadInIt) {
    const struct {
        const char* name;
        int system;
        std::string encoding;
        int32_t characterCode;
    } cases[] = {
        {"encoding record, English system", 1252, "windows-1250", 0},
        {"encoding record in capitals", 1252, "WINDOWS-1250", 0},
        {"code page name", 1252, "cp1250", 0},
        {"character code alone", 1252, "", 1250},
        {"Polish system", 1250, "windows-1250", 1250},
    };
    const std::string sav = testing_support::TempDir() + "/windows1250.sav";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SystemCodePageGuard codePage(c.system);
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the reader opens the file. Every row writes the same path anew.
        std::ofstream(sav, std::ios::binary | std::ios::trunc) << Windows1250File(c.encoding, c.characterCode);
        TXWSPSS spss;
        spss.ReadSAVDefsFromFile(cl::Utf8Decode(sav), nullptr);
        TXWSPSSVar* var = spss.VarList()->VarAt(0);
        EXPECT_EQ(var->ID(), u"PŁEĆ");
        EXPECT_EQ(var->Desc(), u"Płeć respondenta");
        // On the English system the bytes A3 and C6 are £ and Æ. On the Polish one both readings
        // agree, so the former name equals the ID.
        EXPECT_EQ(var->FormerID(), c.system == 1250 ? var->ID() : u"P£EÆ");
        ASSERT_NE(var->ValList(), nullptr);
        EXPECT_EQ(var->ValList()->ValAt(0)->FValueText, u"Ł");
        EXPECT_EQ(var->ValList()->ValAt(0)->FLabel, u"Łódź");
        // The cases are converted first, since the frequencies counted next are taken from them.
        spss.SaveSAV2DAT({}, u".###", nullptr);
        spss.GetVarFreq(var, true, true);
        ASSERT_EQ(var->FFreqList->Count(), 2);
        for (int i = 0; i < 2; ++i) {
            const TXWSPSSFreq* row = var->FFreqList->FreqAt(i);
            // K has no label, so its row must show an empty one.
            EXPECT_EQ(row->FreqLabel(), row->FFreqValue == u"Ł" ? u"Łódź" : u"") << cl::Utf8Encode(row->FFreqValue);
        }
        // The order of the rows is left open. Without this check the loop would also pass if no
        // row held Ł, as every label would then be expected to be empty.
        EXPECT_TRUE(var->FFreqList->FreqAt(0)->FFreqValue == u"Ł" || var->FFreqList->FreqAt(1)->FFreqValue == u"Ł");
        // The object lets go of its contents before the converted file beside the .sav is deleted,
        // and the next row starts without it.
        spss.Clear();
        std::remove((testing_support::TempDir() + "/windows1250.###").c_str());
    }
}
