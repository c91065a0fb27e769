/*
 * Checks the VAR text that questions write about their variables, mostly against lines spelled out
 * in full, and the JOB text that calls the names defined there. A test makes variables in a
 * VarSet, puts questions over them with MakeQ or Scale, and reads either one question through
 * VarText or a whole TZyrQList through GetVARText. A reference such as =Q1 needs a block written
 * earlier in the same text, so references between questions show only in list texts. The
 * DianaNames checks run over the same lists and report names defined twice and text codes that
 * cannot be written. LangGuard and SeparatorGuard hold a setting for one scope, as words and
 * numbers in the text depend on it.
 */
#include "tests/questions/QuestionTestSupport.h"

#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "questions/diana/DianaNames.h"
#include "questions/diana/ValueBlockRegistry.h"
#include "scanner/kit/PYMStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace scan;
using namespace xw;
using namespace qs;

namespace {

// Lines joined with CR LF, each ended by it.
cl::ustring Lines(std::initializer_list<const char16_t*> lines) {
    // An empty string in the list gives an empty line, which is how the expected texts show the
    // gap after a block.
    cl::ustring text;
    for (const char16_t* line : lines) AppendLine(text, line);
    return text;
}

// The registry is new for each call, so a question never refers to a block from an earlier call
// and can be written again in full after its fields change. Unlike a list's text, the result has
// no empty line after the last block.
cl::ustring VarText(const TZyrQ& question) {
    ValueBlockRegistry blocks;
    cl::ustring text;
    question.GetVARText(text, blocks);
    return text;
}

// The upper end is written first and may be the smaller number: (5, 1) writes 5 down to 1, and (1,
// 5) writes 1 up to 5. Zero boxes leave out both box lines, and an empty id gives the question its
// common ID.
std::unique_ptr<TZyrQScale> Scale(std::initializer_list<TXWSPSSVar*> vars, int upper, int lower, int boxes,
                                  bool hardToSay, const char16_t* id = u"") {
    auto scale = MakeQ<TZyrQScale>(vars, id);
    scale->FUpper = upper;
    scale->FLower = lower;
    scale->FNBox = boxes;
    scale->FHardToSay = hardToSay;
    return scale;
}

// Q2 has the codes of Q1 and labels that differ only in case, so it becomes =Q1. Q3 lacks the
// second label, so its list is written out. The length appears only for widths above 1: column 3
// with width 2 is 3L2, while column 1 with width 1 is just 1.
TEST(VarText, EqualValueLabelsBecomeAReference) {
    VarSet vars;
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"Q1", 1, 1, u"First", {{1, u"Yes"}, {2, u"No"}})}), false);
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"Q2", 2, 1, u"Second", {{1, u"YES"}, {2, u"no"}})}), false);
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"Q3", 3, 2, u"Third", {{1, u"Yes"}})}), false);
    EXPECT_EQ(list.GetVARText(false), Lines({u"*Q1 1 : First", u"1: Yes", u"2: No", u"", u"*Q2 2 : Second", u"=Q1", u"",
                                             u"*Q3 3L2 : Third", u"1: Yes", u""}));
}

// A string variable's codes are the texts its data holds, long ones too.
TEST(VarText, StringVariablesAreCodedByTheirTexts) {
    VarSet vars;
    TXWSPSSVar* sex = vars.AddString(u"SEX", 1, 1, u"Sex", {{u"M", u"Male"}, {u"F", u"Female"}});
    TXWSPSSVar* region =
        vars.AddString(u"REGION", 2, 12, u"Region", {{u"pomorskie", u"Pomerania"}, {u"mazowieckie", u"Masovia"}});
    // Starts with an empty list of its own, which ShareLabels then replaces by that of REGION.
    TXWSPSSVar* region2 = vars.AddString(u"REGION2", 14, 12, u"Second region", {});
    vars.ShareLabels(region2, region);
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({sex}, u"SEX"), false);
    list.AddQ(MakeQ<TZyrQSingle>({region}, u"REG"), false);
    auto multi = MakeQ<TZyrQMultiCode>({region, region2}, u"REGIONS");
    multi->FValueFrom = u"value";
    list.AddQ(std::move(multi), false);
    // REGIONS is added last but written before REG. It brings the blocks of its variables along,
    // so REG finds the labels already written under REGION and refers to them. In the !C lines the
    // number is the place of the label in the list, not its code: (REGION,2) stands for
    // mazowieckie. The double backslash is one backslash in the text.
    EXPECT_EQ(list.GetVARText(false),
              Lines({u"*SEX 1 : Sex", u"M: Male", u"F: Female", u"", u"*REGION 2L12 : Region", u"pomorskie: Pomerania",
                     u"mazowieckie: Masovia", u"", u"*REGION2 14L12 : Second region", u"=REGION", u"",
                     u"*REGIONS : Region", u"!C (REGION,1)\\(REGION2,1): Pomerania",
                     u"!C (REGION,2)\\(REGION2,2): Masovia", u"", u"*REG 2L12 : Region", u"=REGION", u""}));
    EXPECT_EQ(DianaNames::UncodableStringCodes(list), u"");
}

// Text codes differ by letter case in the data: only an equal list, codes
// written alike, becomes a reference; labels still compare without case.
TEST(VarText, StringCodesOfAnotherCaseAreNoReference) {
    VarSet vars;
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({vars.AddString(u"S1", 1, 1, u"A", {{u"M", u"Male"}, {u"F", u"Female"}})}), false);
    list.AddQ(MakeQ<TZyrQSingle>({vars.AddString(u"S2", 2, 1, u"B", {{u"m", u"Male"}, {u"f", u"Female"}})}), false);
    list.AddQ(MakeQ<TZyrQSingle>({vars.AddString(u"S3", 3, 1, u"C", {{u"M", u"MALE"}, {u"F", u"female"}})}), false);
    // S3 refers to S1 although the block of S2 was written between them.
    EXPECT_EQ(list.GetVARText(false), Lines({u"*S1 1 : A", u"M: Male", u"F: Female", u"", u"*S2 2 : B", u"m: Male",
                                             u"f: Female", u"", u"*S3 3 : C", u"=S1", u""}));
}

// Text values the VAR text cannot hold as codes are named before anything is
// written; numbers never are.
TEST(VarText, StringValuesThatCannotBeCodesAreNamed) {
    VarSet vars;
    // Three of the four values cannot be codes: one holds a space, one is empty and one holds a
    // colon. The accented letter in the first entry is in the label, not in the code, so it does
    // not count.
    TXWSPSSVar* city = vars.AddString(u"CITY", 1, 10, u"City",
                                      {{u"Gdansk", u"Gdańsk"}, {u"New York", u"NY"}, {u"", u"none"}, {u"a:b", u"odd"}});
    TXWSPSSVar* code = vars.AddString(u"CODE", 11, 2, u"Code", {{u"A1", u"first"}});
    TXWSPSSVar* num = vars.Add(u"NUM", 13, 1, u"Number", {{1, u"one"}});
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({city}, u"C1"), false);
    // This question numbers its answers by the variable labels, so the text values of CITY are
    // never written as codes and C2 stays out of the report.
    auto fromLabels = MakeQ<TZyrQMultiCode>({city}, u"C2");
    fromLabels->FValueFrom = u"label";
    list.AddQ(std::move(fromLabels), false);
    list.AddQ(MakeQ<TZyrQSingle>({code}, u"C3"), false);
    list.AddQ(MakeQ<TZyrQSingle>({num}, u"N1"), false);
    auto fromValues = MakeQ<TZyrQMultiCode>({city}, u"C4");
    fromValues->FValueFrom = u"value";
    list.AddQ(std::move(fromValues), false);
    list.SetSelectedState(true);
    // C4 is reported ahead of C1 although it was added last, so the list does not keep the order
    // of adding.
    EXPECT_EQ(DianaNames::UncodableStringCodes(list), u"C4: 'New York', '', 'a:b'\r\nC1: 'New York', '', 'a:b'\r\n");
    // Positions 0 and 2 have to be those of C4 and C1, the two questions with such codes, for the
    // report to become empty. Indexes by order of adding would be wrong here.
    list.QAt(0)->SetSelected(false);
    list.QAt(2)->SetSelected(false);
    EXPECT_EQ(DianaNames::UncodableStringCodes(list), u"");
}

TEST(VarText, AVariableWithoutLabelsLeavesNoBlock) {
    VarSet vars;
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"Q1", 1, 1, u"First")}), false);
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"Q2", 2, 1, u"Second")}), false);
    // A header is asked for, but with no scale in the list there are no technical variables to
    // define, so the text starts at once with Q1.
    EXPECT_EQ(list.GetVARText(true), Lines({u"*Q1 1 : First", u"", u"*Q2 2 : Second", u""}));
}

TEST(VarText, OnlySelectedQuestions) {
    VarSet vars;
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQText>({vars.Add(u"Q1", 1, 1, u"First")}), false);
    list.AddQ(MakeQ<TZyrQText>({vars.Add(u"Q2", 2, 1, u"Second")}), false);
    list.QAt(0)->SetSelected(false);
    EXPECT_EQ(list.GetVARText(false), Lines({u"*Q2 *TEK 2 : Second", u""}));
    // With nothing selected even a text asked for with its header is empty.
    list.SetSelectedState(false);
    EXPECT_EQ(list.GetVARText(true), u"");
}

TEST(VarText, ScaleDownwardWithBoxesAndHardToSay) {
    LangGuard english(ls_EN);
    VarSet vars;
    auto scale =
        Scale({vars.Add(u"Q5", 7, 1, u"Taste", {{1, u"Bad"}, {3, u"100% sure"}, {5, u"Good"}})}, 5, 1, 2, true);
    // The labels cover only 1, 3 and 5, so points 4 and 2 keep an empty label and show two spaces.
    // Boxes of two points take 4-5 and 1-2. The range in (Q5,1-7) counts rows, not points: five
    // points and two box lines make seven. After the points come the X block, which refers to the
    // shared range, and the S block, which takes the mean from it.
    EXPECT_EQ(VarText(*scale),
              Lines({u"*Q5 7 : Taste", u"4-5: top two box", u"5: Good {5}[5]", u"4:  {4}[4]", u"3: 100% sure {3}[3]",
                     u"2:  {2}[2]", u"1: Bad {1}[1]", u"1-2: bottom two box", u"!C #(Q5,1-7): [ITALIC]hard to say", u"",
                     u"*Q5X 7 : Taste", u"=SCL_001_005", u"*Q5S : Taste", u"!W Q5X: Mean"}));
    // The same question now gives Polish words, so the language is read when the text is written.
    // The guards are undone in reverse order: this one puts English back, then the first one
    // restores what was set before the test.
    LangGuard polish(ls_PL);
    EXPECT_NE(VarText(*scale).find(u"!C #(Q5,1-7): [ITALIC]trudno powiedzieć\r\n"), cl::ustring::npos);
}

TEST(VarText, ScaleUpwardWithOtherBoxSizes) {
    VarSet vars;
    TXWSPSSVar* var = vars.Add(u"Q5", 3, 2, u"Taste");
    // Three-point boxes on five points overlap, so point 3 is in both 1-3 and 3-5. The range is
    // still named SCL_001_005, as for a downward scale, because the name puts the smaller end
    // first.
    auto three = Scale({var}, 1, 5, 3, false);
    EXPECT_EQ(VarText(*three), Lines({u"*Q5 3L2 : Taste", u"1-3: top three box", u"1:  {1}[1]", u"2:  {2}[2]",
                                      u"3:  {3}[3]", u"4:  {4}[4]", u"5:  {5}[5]", u"3-5: bottom three box", u"",
                                      u"*Q5X 3L2 : Taste", u"=SCL_001_005", u"*Q5S : Taste", u"!W Q5X: Mean"}));
    auto two = Scale({var}, 1, 5, 2, false);
    EXPECT_NE(VarText(*two).find(u"1-2: top two box\r\n"), cl::ustring::npos);
    EXPECT_NE(VarText(*two).find(u"4-5: bottom two box\r\n"), cl::ustring::npos);
    // Only sizes two and three have a word here, so a box of four leaves two spaces between "top"
    // and "box". The limits are still worked out, 5 down to 2.
    auto four = Scale({var}, 5, 1, 4, true);
    EXPECT_NE(VarText(*four).find(u"2-5: top  box\r\n"), cl::ustring::npos);
    EXPECT_NE(VarText(*four).find(u"(Q5,1-7)"), cl::ustring::npos);
    // Without boxes the five points are the only rows, so the range ends at 5 and not at 7.
    auto none = Scale({var}, 5, 1, 0, true);
    EXPECT_EQ(VarText(*none).find(u" box"), cl::ustring::npos);
    EXPECT_NE(VarText(*none).find(u"(Q5,1-5)"), cl::ustring::npos);
}

// Each point of a scale is written with the label of its code: a number's
// for a numeric variable, the label of the text that spells the point for a
// string variable, whose labels' numbers are made of their texts' bytes.
TEST(VarText, ScalePointsTakeTheLabelsOfTheirCodes) {
    VarSet vars;
    // The last case shows that the text has to spell the point exactly: "02" is not taken for 2,
    // nor "3x" for 3, so all three points stay without a label.
    const struct {
        const char* what;
        TXWSPSSVar* var;
        const char16_t* points;
    } cases[] = {
        {"numeric", vars.Add(u"N", 1, 1, u"Taste", {{1, u"Bad"}, {2, u"Poor"}, {3, u"Good"}}),
         u"*N 1 : Taste\r\n3: Good {3}[3]\r\n2: Poor {2}[2]\r\n1: Bad {1}[1]\r\n"},
        {"string with numeric texts",
         vars.AddString(u"S", 2, 1, u"Taste", {{u"1", u"Bad"}, {u"2", u"Poor"}, {u"3", u"Good"}}),
         u"*S 2 : Taste\r\n3: Good {3}[3]\r\n2: Poor {2}[2]\r\n1: Bad {1}[1]\r\n"},
        {"string with other texts",
         vars.AddString(u"T", 3, 2, u"Taste", {{u"a", u"Bad"}, {u"02", u"Poor"}, {u"3x", u"Good"}}),
         u"*T 3L2 : Taste\r\n3:  {3}[3]\r\n2:  {2}[2]\r\n1:  {1}[1]\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const cl::ustring text = VarText(*Scale({c.var}, 3, 1, 0, false));
        // Only the start is compared, since the X and S blocks follow the points. The whole text
        // is printed on failure.
        EXPECT_TRUE(text.starts_with(c.points)) << cl::Utf8Encode(text);
    }
}

// A grid's variables share one label list, or have equal lists of their own,
// or lists that differ: each block is written once, and a later variable
// refers to the first one written with its labels, whichever came between.
TEST(VarText, AScaleGridWritesEachLabelBlockOnceAndRefersToItAfter) {
    // X1 and X3 share one list, X4 has an equal list in other letter case, and X2 and X5 share a
    // different one. So X3 and X4 must refer back past X2 to X1, and X5 to X2.
    VarSet vars;
    TXWSPSSVar* first = vars.Add(u"X1", 1, 1, u"Grid price", {{1, u"Low"}, {2, u"High"}});
    TXWSPSSVar* other = vars.Add(u"X2", 2, 1, u"Grid taste", {{1, u"Bad"}, {2, u"Good"}});
    TXWSPSSVar* shared = vars.Add(u"X3", 3, 1, u"Grid size");
    vars.ShareLabels(shared, first);
    TXWSPSSVar* equal = vars.Add(u"X4", 4, 1, u"Grid look", {{1, u"low"}, {2, u"HIGH"}});
    TXWSPSSVar* otherAgain = vars.Add(u"X5", 5, 1, u"Grid smell");
    vars.ShareLabels(otherAgain, other);
    const cl::ustring text = VarText(*Scale({first, other, shared, equal, otherAgain}, 2, 1, 0, false, u"X"));
    // Gives the line that follows a header. The header is searched with its line end, so it has to
    // match to the end of its line, and the 2 skips that CR LF. A header that is not found gives a
    // text that equals none of the expected lines, so the check fails with a readable value.
    const auto after = [&text](const char16_t* header) {
        const std::size_t at = text.find(cl::ustring(header) + u"\r\n");
        if (at == cl::ustring::npos) return cl::ustring(u"(no header)");
        const std::size_t from = at + std::char_traits<char16_t>::length(header) + 2;
        return text.substr(from, text.find(u"\r\n", from) - from);
    };
    EXPECT_EQ(after(u"*X1 1 : Grid price"), u"2: High {2}[2]");
    EXPECT_EQ(after(u"*X2 2 : Grid taste"), u"2: Good {2}[2]");
    EXPECT_EQ(after(u"*X3 3 : Grid size"), u"=X1");
    EXPECT_EQ(after(u"*X4 4 : Grid look"), u"=X1");
    EXPECT_EQ(after(u"*X5 5 : Grid smell"), u"=X2");
    // The technical range has a block of its own, so an X block refers to it and not to the labels
    // of X1.
    EXPECT_EQ(after(u"*X4X 4 : Grid look"), u"=SCL_001_002");
    // In the closing block a part is named by what is left of its label without the common start:
    // "Grid look" becomes "look".
    EXPECT_NE(text.find(u"!W X4X: look\r\n"), cl::ustring::npos) << cl::Utf8Encode(text);
}

TEST(VarText, ScaleOverSeveralVariablesNamesEachPartByItsVariableAsItsJobLineDoes) {
    VarSet vars;
    TXWSPSSVar* first = vars.Add(u"Q6.1", 1, 1, u"Q6 Price - rating", {{1, u"Low"}, {2, u"High"}});
    TXWSPSSVar* second = vars.Add(u"Q6.2", 2, 1, u"Q6 Taste - rating");
    vars.ShareLabels(second, first);
    auto scale = Scale({first, second}, 2, 1, 0, false, u"Q6");
    // Each part has three blocks, named by its variable: the points, then X and S. The question's
    // own block comes last. Its title keeps what the labels share at both ends, "Q6 " and " -
    // rating", with dots for the part that differs, and the differing words name its lines.
    EXPECT_EQ(VarText(*scale), Lines({u"*Q6.1 1 : Q6 Price - rating",
                                      u"2: High {2}[2]",
                                      u"1: Low {1}[1]",
                                      u"",
                                      u"*Q6.1X 1 : Q6 Price - rating",
                                      u"=SCL_001_002",
                                      u"*Q6.1S : Q6 Price - rating",
                                      u"!W Q6.1X: Mean",
                                      u"",
                                      u"*Q6.2 2 : Q6 Taste - rating",
                                      u"=Q6.1",
                                      u"",
                                      u"*Q6.2X 2 : Q6 Taste - rating",
                                      u"=SCL_001_002",
                                      u"*Q6.2S : Q6 Taste - rating",
                                      u"!W Q6.2X: Mean",
                                      u"",
                                      u"*Q6 : Q6 ... - rating",
                                      u"!W Q6.1X: Price",
                                      u"!W Q6.2X: Taste"}));
    // One call for each variable and then one for the question, under the names defined above.
    // There is no line end after the last call.
    cl::ustring job;
    scale->GetJOBText(job);
    EXPECT_EQ(job, u"!CRON Q6.1\r\n!CRON Q6.2\r\n!CRON Q6");
}

// Names past twelve characters that share their first twelve: every kind
// defines each name once, and the job calls the names the variables text defines.
TEST(VarText, LongNamesThatShareTheirStartAreDefinedOnceAndCalledAsDefined) {
    // The first three names share "SATISFACTION", which is exactly twelve characters, and the last
    // two share "BOUGHT_IN_TH". Blocks named by a shortened name would therefore clash.
    VarSet vars;
    const char16_t* names[] = {
        u"SATISFACTION_WITH_THE_PRICE_OF_THE_PRODUCT", u"SATISFACTION_WITH_THE_TASTE_OF_THE_PRODUCT",
        u"SATISFACTION_WITH_THE_PACKAGING_OF_THE_PRODUCT", u"BOUGHT_IN_THE_LAST_MONTH_AT_A_SUPERMARKET",
        u"BOUGHT_IN_THE_LAST_MONTH_AT_A_CORNER_SHOP"};
    std::vector<TXWSPSSVar*> added;
    for (int i = 0; i < 5; ++i) added.push_back(vars.Add(names[i], i + 1, 1, u"Item", {{1, u"Low"}, {2, u"High"}}));
    TZyrQList list;
    list.AddQ(Scale({added[0], added[1], added[2]}, 2, 1, 0, false), true);
    auto multi = MakeQ<TZyrQMultiCode>({added[3], added[4]});
    multi->FValueFrom = u"value";
    list.AddQ(std::move(multi), true);
    list.SetSelectedState(true);
    // The question's common ID is shortened to twelve characters, while the blocks of its
    // variables keep their full names.
    EXPECT_EQ(list.QAt(0)->ID(), u"SATISFACTION");
    EXPECT_EQ(DianaNames::RepeatedDefinitions(list), u"");

    const cl::ustring var = list.GetVARText(false);
    const cl::ustring job = list.GetJOBText(false);
    // Splits a text into lines without their ends. The last line has to end in CR LF too, since
    // the step of end + 2 is right only from a line end that was found.
    const auto lines = [](const cl::ustring& text) {
        std::vector<cl::ustring> found;
        for (size_t at = 0, end; at < text.size(); at = end + 2) {
            end = text.find(u"\r\n", at);
            found.push_back(text.substr(at, end - at));
        }
        return found;
    };
    std::vector<cl::ustring> defined;
    // A line that starts with an asterisk defines a name, which runs up to the first space: "*Q1 1
    // : First" gives Q1.
    for (const cl::ustring& line : lines(var))
        if (!line.empty() && line.front() == u'*') defined.push_back(line.substr(1, line.find(u' ') - 1));
    // A sorted copy puts equal names side by side, where adjacent_find sees them. The original
    // order is kept in defined.
    std::vector<cl::ustring> sorted = defined;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << cl::Utf8Encode(var);
    for (const cl::ustring& line : lines(job)) {
        if (line.empty()) continue;
        // The called name is what follows the first space, as in "!CRON Q6".
        const cl::ustring called = line.substr(line.find(u' ') + 1);
        EXPECT_NE(std::find(defined.begin(), defined.end(), called), defined.end()) << cl::Utf8Encode(called);
    }
    // Makes sure that the job really calls the full name, not its first twelve characters.
    EXPECT_NE(job.find(u"!CRON SATISFACTION_WITH_THE_PRICE_OF_THE_PRODUCT\r\n"), cl::ustring::npos);
}

// Names that two questions' blocks would both define are found before a text is written.
TEST(VarText, NamesDefinedTwiceAreNamedWithTheirQuestions) {
    VarSet vars;
    // The scale SAT also defines SATX, which is the very name of the second question. The third
    // differs from SAT only in letter case and still counts as the same name.
    TXWSPSSVar* sat = vars.Add(u"SAT", 1, 1, u"A");
    TXWSPSSVar* satx = vars.Add(u"SATX", 2, 1, u"B");
    TXWSPSSVar* q1 = vars.Add(u"Q1", 3, 1, u"C");
    TZyrQList list;
    list.AddQ(Scale({sat}, 5, 1, 0, false, u"SAT"), false);
    list.AddQ(MakeQ<TZyrQSingle>({satx}, u"SATX"), false);
    list.AddQ(MakeQ<TZyrQSingle>({q1}, u"sat"), false);
    list.SetSelectedState(true);
    // The word "questions" in the report depends on the language.
    const LangGuard english(ls_EN);
    EXPECT_EQ(DianaNames::RepeatedDefinitions(list), u"SAT (questions: SAT, sat)\r\nSATX (questions: SAT, SATX)\r\n");
    // With "sat" switched off SAT has one definition left, but the scale and SATX still clash.
    list.QAt(2)->SetSelected(false);
    EXPECT_EQ(DianaNames::RepeatedDefinitions(list), u"SATX (questions: SAT, SATX)\r\n");
}

TEST(VarText, ScaleHeaderHoldsEachRangeOnce) {
    LangGuard english(ls_EN);
    VarSet vars;
    TZyrQList list;
    // The first two scales run in opposite directions over the same range, so they share one
    // header block. The third adds a second range, 0 to 10.
    list.AddQ(Scale({vars.Add(u"A", 1, 1, u"")}, 1, 5, 0, false), false);
    list.AddQ(Scale({vars.Add(u"B", 2, 1, u"")}, 5, 1, 0, false), false);
    list.AddQ(Scale({vars.Add(u"C", 3, 2, u"")}, 0, 10, 0, false), false);
    cl::ustring expected = Lines({u"***     technical variables of scale     ***",
                                  u"*** !!! do not remove, do not change !!! ***", u"", u"*SCL_001_005 1 :"});
    for (int v = 1; v <= 5; ++v) AppendLine(expected, cl::IntToStr(v) + u": " + cl::IntToStr(v));
    AppendLine(expected, u"");
    AppendLine(expected, u"*SCL_000_010 1 :");
    for (int v = 0; v <= 10; ++v) AppendLine(expected, cl::IntToStr(v) + u": " + cl::IntToStr(v));
    AppendLine(expected, u"");
    AppendLine(expected, u"******* variables definitions *******");
    AppendLine(expected, u"");
    const cl::ustring text = list.GetVARText(true);
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    // Asking for the header only puts it in front; what follows is the same text as without it.
    EXPECT_EQ(text.substr(expected.size()), list.GetVARText(false));
    EXPECT_NE(list.GetVARText(false).find(u"=SCL_000_010\r\n"), cl::ustring::npos);

    // The third scale was the only one with the range 0 to 10, so that range leaves the header
    // with it.
    list.QAt(2)->SetSelected(false);
    EXPECT_EQ(list.GetVARText(true).find(u"*SCL_000_010"), cl::ustring::npos);
}

TEST(VarText, ScaleRangePartsBeyondThreeDigits) {
    VarSet vars;
    TZyrQList list;
    // Each end is filled up with zeros to three characters, the sign counting as one of them: -1
    // becomes 0-1 and 3 becomes 003. The smaller end comes first, so the name is SCL_0-1_003.
    list.AddQ(Scale({vars.Add(u"A", 1, 1, u"")}, 3, -1, 0, false), false);
    list.AddQ(Scale({vars.Add(u"B", 2, 4, u"")}, 1000, 998, 0, false), false);
    const cl::ustring text = list.GetVARText(true);
    EXPECT_NE(text.find(u"*SCL_0-1_003 1 :\r\n-1: -1\r\n0: 0\r\n"), cl::ustring::npos);
    EXPECT_NE(text.find(u"=SCL_0-1_003\r\n"), cl::ustring::npos);
    // An end past 999 keeps all its digits, so that ranges differ by name.
    EXPECT_NE(text.find(u"*SCL_998_1000 1 :\r\n998: 998\r\n999: 999\r\n1000: 1000\r\n"), cl::ustring::npos);
    EXPECT_NE(text.find(u"=SCL_998_1000\r\n"), cl::ustring::npos);
}

// Each range of the header defines a name of its own, and a question named
// like one is told with the other repeated names.
TEST(VarText, TechnicalScaleNamesAreDistinctAndChecked) {
    const LangGuard english(ls_EN);
    VarSet vars;
    TZyrQList list;
    // Cut to three digits, the first two ranges would both be named SCL_100_100. The last two
    // scales share one range on purpose.
    list.AddQ(Scale({vars.Add(u"A", 1, 4, u"")}, 1002, 1000, 0, false, u"A"), false);
    list.AddQ(Scale({vars.Add(u"B", 5, 4, u"")}, 1003, 1001, 0, false, u"B"), false);
    list.AddQ(Scale({vars.Add(u"C", 9, 1, u"")}, 5, 1, 0, false, u"C"), false);
    list.AddQ(Scale({vars.Add(u"D", 10, 1, u"")}, 1, 5, 0, false, u"D"), false);
    list.SetSelectedState(true);
    const cl::ustring text = list.GetVARText(true);
    for (const char16_t* name : {u"SCL_1000_1002", u"SCL_1001_1003", u"SCL_001_005"}) {
        const cl::ustring header = u"*" + cl::ustring(name) + u" 1 :";
        EXPECT_NE(text.find(header), cl::ustring::npos) << cl::Utf8Encode(name);
        // The first and the last find agree only when the header occurs once.
        EXPECT_EQ(text.find(header), text.rfind(header)) << cl::Utf8Encode(name) << " is defined once";
        EXPECT_NE(text.find(u"=" + cl::ustring(name) + u"\r\n"), cl::ustring::npos) << cl::Utf8Encode(name);
    }
    EXPECT_EQ(DianaNames::RepeatedDefinitions(list), u"");

    // The name differs from the range's only in case and still counts as a repeat. C and D both
    // use that range, so both are reported with it.
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"E", 11, 1, u"")}, u"scl_001_005"), false);
    EXPECT_EQ(DianaNames::RepeatedDefinitions(list), u"SCL_001_005 (questions: C, D, scl_001_005)\r\n");
    // Without a selected scale of that range no header defines it.
    list.QAt(2)->SetSelected(false);
    list.QAt(3)->SetSelected(false);
    EXPECT_EQ(DianaNames::RepeatedDefinitions(list), u"");
}

TEST(VarText, ScaleEndsAtTheIntegerLimitsStayFinite) {
    VarSet vars;
    // The upper end is the greatest 32-bit int. The bottom box starts at 2147483646 and ends two
    // higher, at 2147483648, which no int can hold, so the box limits need wider arithmetic.
    auto scale = Scale({vars.Add(u"A", 1, 1, u"")}, 2147483647, 2147483646, 3, true);
    const cl::ustring text = VarText(*scale);
    // A box is not cut to the scale: with only two points the top box of three still reaches down
    // to 2147483645.
    EXPECT_NE(text.find(u"2147483645-2147483647: top three box\r\n"), cl::ustring::npos);
    EXPECT_NE(text.find(u"2147483647:  {2147483647}[2147483647]\r\n2147483646:  {2147483646}[2147483646]\r\n"
                        u"2147483646-2147483648: bottom three box\r\n"),
              cl::ustring::npos);
    // Two points and two box lines make four rows.
    EXPECT_NE(text.find(u"(A,1-4)"), cl::ustring::npos);
}

TEST(VarText, Mean) {
    LangGuard english(ls_EN);
    VarSet vars;
    // The variable has two decimals, but the header shows plain L5: a mean question takes its
    // decimals from FFract, which is still unset here.
    auto mean = MakeQ<TZyrQMean>({vars.Add(u"AGE", 4, 5, u"Age / years", {}, 2)});
    mean->FLower = 18;
    mean->FUpper = 99;
    EXPECT_EQ(VarText(*mean), Lines({u"*AGE 4L5 : Age \\ years", u"FI (AGE >= 18)&(AGE <= 99)", u"%AGE: average"}));
    mean->FFract = 1;
    // The number before the dot is the width less the decimals, so width 5 with one decimal gives
    // L4.1. The first line is 26 characters long with its CR LF. The slash of the label is written
    // as a backslash.
    EXPECT_EQ(VarText(*mean).substr(0, 26), u"*AGE 4L4.1 : Age \\ years\r\n");
    // Width 1 less one decimal leaves no digit, so the header falls back to the bare column. Both
    // limits are left unset and are written as 0.
    auto small = MakeQ<TZyrQMean>({vars.Add(u"K", 9, 1, u"Kids")});
    small->FFract = 1;
    LangGuard polish(ls_PL);
    EXPECT_EQ(VarText(*small), Lines({u"*K 9 : Kids", u"FI (K >= 0)&(K <= 0)", u"%K: średnia"}));
}

TEST(VarText, OpenText) {
    VarSet vars;
    EXPECT_EQ(VarText(*MakeQ<TZyrQText>({vars.Add(u"T", 3, 40, u"Other [specify]")})),
              u"*T *TEK 3L40 : Other {specify}\r\n");
    EXPECT_EQ(VarText(*MakeQ<TZyrQText>({vars.Add(u"F", 9, 1, u"50%")})), u"*F *TEK 9 : 50%\r\n");
}

TEST(VarText, DichotomousByLabel) {
    VarSet vars;
    auto multi =
        MakeQ<TZyrQMultiDich>({vars.Add(u"D1", 20, 1, u"Bought: Tea"), vars.Add(u"D2", 21, 1, u"Bought: Coffee"),
                               vars.Add(u"D3", 22, 1, u"Bought: Juice"), vars.Add(u"D4", 23, 1, u"Bought: Milk"),
                               vars.Add(u"D5", 24, 1, u"Bought: Water")});
    multi->FValueFrom = u"label";
    // The ID and the title come from what the names and labels share, "D" and "Bought:". The rest
    // of each label is the answer, numbered by its column within 20-24.
    EXPECT_EQ(VarText(*multi),
              Lines({u"*D *MV 20-24 : Bought:", u"1: Tea", u"2: Coffee", u"3: Juice", u"4: Milk", u"5: Water"}));
}

TEST(VarText, DichotomousWithoutCommonTitleAndByValue) {
    VarSet vars;
    TXWSPSSVar* tea = vars.Add(u"TEA", 3, 2, u"Tea", {{0, u"No"}, {1, u"Yes"}});
    TXWSPSSVar* milk = vars.Add(u"MILK", 5, 2, u"Milk");
    auto byLabel = MakeQ<TZyrQMultiDich>({tea, milk}, u"DRINKS");
    byLabel->FValueFrom = u"label";
    // The number is the last column of each variable, counted from the start of the group. TEA
    // fills columns 3-4 and ends at 2; MILK fills 5-6 and ends at 4. The labels share no start, so
    // the ID serves as the title.
    EXPECT_EQ(VarText(*byLabel), Lines({u"*DRINKS *MV 3-6 : DRINKS", u"2: Tea", u"4: Milk"}));
    auto byValue = MakeQ<TZyrQMultiDich>({tea, milk}, u"DRINKS");
    byValue->FValueFrom = u"vallist";
    // Here the answers are the value labels of the first variable, numbered by their place in the
    // list, so code 0 is written as 1 and code 1 as 2. The title is the first variable's label.
    EXPECT_EQ(VarText(*byValue), Lines({u"*DRINKS *MV 3-6 : Tea", u"1: No", u"2: Yes"}));
}

TEST(VarText, CodedByValueAndByLabel) {
    VarSet vars;
    TXWSPSSVar* c1 = vars.Add(u"C1", 1, 2, u"Brand: first", {{1, u"Alpha"}, {2.5, u"Beta/Gamma"}});
    TXWSPSSVar* c2 = vars.Add(u"C2", 3, 2, u"Brand: second");
    vars.ShareLabels(c2, c1);
    auto byValue = MakeQ<TZyrQMultiCode>({c1, c2}, u"BR");
    byValue->FValueFrom = u"value";
    // Set after the variables are made, because codes are turned into text only when the block is
    // written.
    SeparatorGuard comma(u',');
    // In the C1 block the code stands as it is, 2,5, but the !C lines count places in the list, so
    // the same answer is (C1,2) there.
    EXPECT_EQ(VarText(*byValue), Lines({u"*C1 1L2 : Brand: first", u"1: Alpha", u"2,5: Beta\\Gamma", u"",
                                        u"*C2 3L2 : Brand: second", u"=C1", u"", u"*BR : Brand: first",
                                        u"!C (C1,1)\\(C2,1): Alpha", u"!C (C1,2)\\(C2,2): Beta\\Gamma"}));
    auto byLabel = MakeQ<TZyrQMultiCode>({c1, c2}, u"BR");
    byLabel->FValueFrom = u"label";
    // The labels of the variables replace the value labels even in the C1 block: "Brand: first"
    // loses the shared start and becomes answer 1. C2 refers to that block, although its own label
    // is another.
    EXPECT_EQ(VarText(*byLabel),
              Lines({u"*C1 1L2 : Brand: first", u"1: first", u"2: second", u"", u"*C2 3L2 : Brand: second", u"=C1", u"",
                     u"*BR : Brand: first", u"!C (C1,1)\\(C2,1): first", u"!C (C1,2)\\(C2,2): second"}));
}

TEST(VarText, UserTextIsNeverAFormat) {
    VarSet vars;
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"P", 1, 1, u"%s %d 100%", {{1, u"100% sure"}, {2, u"%1:d%%"}})}), false);
    // Percent signs and format-like parts have to come out unchanged, both in the variable label
    // and in the value labels.
    EXPECT_EQ(list.GetVARText(false), Lines({u"*P 1 : %s %d 100%", u"1: 100% sure", u"2: %1:d%%", u""}));
}

TEST(VarText, FractionalCodesFollowTheDecimalSeparator) {
    VarSet vars;
    // Width 3 with one decimal gives L2.1. The decimals do not shape the codes: 0.25 keeps both
    // its digits and -2 gets no point.
    auto single = MakeQ<TZyrQSingle>({vars.Add(u"P", 1, 3, u"", {{1.5, u"a"}, {-2, u"b"}, {0.25, u"c"}}, 1)});
    {
        // Limited to the inner block, so that the old separator is back before the comma is set.
        SeparatorGuard point(u'.');
        EXPECT_EQ(VarText(*single), Lines({u"*P 1L2.1 : ", u"1.5: a", u"-2: b", u"0.25: c"}));
    }
    SeparatorGuard comma(u',');
    EXPECT_EQ(VarText(*single), Lines({u"*P 1L2.1 : ", u"1,5: a", u"-2: b", u"0,25: c"}));
}

// Codes from 0.00001 up to below 1E15 are written in plain form; only what lies
// outside that band takes the exponent.
TEST(VarText, SmallAndLargeCodesInPlainFormWithinTheBand) {
    VarSet vars;
    auto single = MakeQ<TZyrQSingle>(
        {vars.Add(u"P", 1, 8, u"",
                  {{0.00005, u"a"}, {0.00001, u"b"}, {999999999999999.0, u"c"}, {0.000001, u"d"}, {1E15, u"e"}}, 5)});
    SeparatorGuard point(u'.');
    EXPECT_EQ(VarText(*single),
              Lines({u"*P 1L3.5 : ", u"0.00005: a", u"0.00001: b", u"999999999999999: c", u"1E-6: d", u"1E15: e"}));
}

} // namespace
