#include "tests/questions/QuestionTestSupport.h"

#include "classlib/io/MemoryStream.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace xw;
using namespace qs;

namespace {

// The survey file covers the six kinds: value-block references, scales in both
// directions with and without boxes and "hard to say", means with and without
// decimals, both multiple-choice forms by label and by value, open texts, and
// "/", "[" and "]" in labels.
class GoldenText : public ::testing::Test {
protected:
    void SetUp() override {
        cl::MemoryStream stream(SurveySavBytes());
        spss_.ReadSAVDefsFromStream(stream, nullptr);
        AddSurveyQuestions(list_, *spss_.VarList());
        ASSERT_EQ(list_.Count(), 15);
    }

    void ExpectGolden(const std::string& name, const cl::ustring& text) {
        SaveActual(name, text);
        EXPECT_EQ(text, ::GoldenText(name)) << name;
    }

    TXWSPSS spss_;
    TZyrQList list_;
};

TEST_F(GoldenText, VarAndJobInBothLanguagesAndSeparators) {
    const struct {
        TXWLangSet lang;
        char16_t separator;
        const char* suffix;
    } cases[] = {
        {ls_EN, u'.', "en_point"}, {ls_EN, u',', "en_comma"}, {ls_PL, u'.', "pl_point"}, {ls_PL, u',', "pl_comma"}};
    for (const auto& c : cases) {
        LangGuard lang(c.lang);
        SeparatorGuard separator(c.separator);
        ExpectGolden(std::string("survey_var_").append(c.suffix).append(".txt"), list_.GetVARText(true));
        ExpectGolden(std::string("survey_job_").append(c.lang == ls_PL ? "pl" : "en").append(".txt"),
                     list_.GetJOBText(true));
    }
}

TEST_F(GoldenText, WithoutHeaderTheQuestionsAlone) {
    LangGuard lang(ls_EN);
    const cl::ustring withHeader = list_.GetVARText(true);
    const cl::ustring alone = list_.GetVARText(false);
    ASSERT_LT(alone.size(), withHeader.size());
    EXPECT_EQ(withHeader.substr(withHeader.size() - alone.size()), alone);
    EXPECT_EQ(alone.substr(0, 21), u"*Q1 1 : Gender\r\n1: Ma");
}

} // namespace

namespace {

// A file written by SPSS itself: labelled numbers, a decimal number with a
// missing-value range, a long string, three dichotomous responses and three
// string variables of a multiple-response set with string value labels.
TEST(RealFileText, SimpleAllTypes) {
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(cl::Utf8Decode(testing_support::SavFixturePath("simple_alltypes.sav")), nullptr);
    TZyrQList list;
    AddAllTypesQuestions(list, *spss.VarList());

    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        LangGuard guard(lang);
        const std::string suffix = lang == ls_PL ? "_pl.txt" : "_en.txt";
        SaveActual("alltypes_var" + suffix, list.GetVARText(true));
        SaveActual("alltypes_job" + suffix, list.GetJOBText(true));
        EXPECT_EQ(list.GetVARText(true), ::GoldenText("alltypes_var" + suffix));
        EXPECT_EQ(list.GetJOBText(true), ::GoldenText("alltypes_job" + suffix));
    }
}

} // namespace
