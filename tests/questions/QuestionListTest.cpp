/*
 * Checks the rules a question list keeps: where a question is placed, when it gets a proposed ID,
 * and what happens to it when another data file replaces the one it was built on. Questions point
 * at variables that a VarSet owns, so a change of file has a fixed order: LossesAgainst may be
 * asked first, ReleaseVars then takes the pointers out and returns references, and RebindVars uses
 * these to find the variables in the new file. A question left without variables drops out of the
 * list.
 */
#include "tests/questions/QuestionTestSupport.h"

#include "classlib/text/Format.h"

#include <gtest/gtest.h>

using namespace xw;
using namespace qs;

namespace {

// Needs questions that hold a variable, so it cannot be used between ReleaseVars and RebindVars.
std::vector<int> FirstColumns(const TZyrQList& list) {
    std::vector<int> columns;
    for (int i = 0; i < list.Count(); ++i) columns.push_back(list.QAt(i)->VarAt(0)->Pos());
    return columns;
}

TEST(QuestionList, QuestionsStandInColumnOrder) {
    VarSet vars;
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"C", 30, 1, u"")}), false);
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"A", 10, 1, u"")}), false);
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"B", 20, 1, u"")}), false);
    EXPECT_EQ(FirstColumns(list), (std::vector<int>{10, 20, 30}));

    // VarAt(1) is A, the second variable added, at column 10. The new question ties with the one
    // already there and goes in front of it, so LATER is at index 0.
    list.AddQ(MakeQ<TZyrQText>({vars.List().VarAt(1)}, u"LATER"), false);
    EXPECT_EQ(FirstColumns(list), (std::vector<int>{10, 10, 20, 30}));
    EXPECT_EQ(list.QAt(0)->ID(), u"LATER");
}

TEST(QuestionList, AQuestionWithoutVariablesIsNotAdded) {
    TZyrQList list;
    list.AddQ(TZyrQSingle::StaticKind().CreateWith(), true);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.QAt(0), cl::EListError);
}

TEST(QuestionList, CommonIDOnlyWhenAsked) {
    VarSet vars;
    TZyrQList list;
    auto kept = TZyrQSingle::StaticKind().CreateWith();
    kept->AddVar(vars.Add(u"Q1.A", 1, 1, u""));
    kept->SetID(u"mine");
    list.AddQ(std::move(kept), false);
    // With true as the second argument of AddQ, the ID set by hand gives way to one made from the
    // variable name, with the dot turned into an underscore: Q2.A gives Q2_A.
    auto made = TZyrQSingle::StaticKind().CreateWith();
    made->AddVar(vars.Add(u"Q2.A", 2, 1, u""));
    made->SetID(u"mine");
    list.AddQ(std::move(made), true);
    EXPECT_EQ(list.QAt(0)->ID(), u"mine");
    EXPECT_EQ(list.QAt(1)->ID(), u"Q2_A");
}

TEST(QuestionList, IDsCompareWithoutCase) {
    VarSet vars;
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"X", 1, 1, u"")}, u"Q1"), false);
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"Y", 2, 1, u"")}, u"q1"), false);
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"Z", 3, 1, u"")}, u"Q2"), false);
    EXPECT_EQ(list.GetIDCount(u"q1"), 2);
    EXPECT_EQ(list.GetIDCount(u"Q3"), 0);
    EXPECT_EQ(list.GetQWithID(u"q1"), list.QAt(0));
    EXPECT_EQ(list.GetQWithID(u"Q3"), nullptr);
}

TEST(QuestionList, SelectedState) {
    VarSet vars;
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"X", 1, 1, u"")}), false);
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"Y", 2, 1, u"")}), false);
    list.SetSelectedState(false);
    EXPECT_FALSE(list.QAt(0)->Selected() || list.QAt(1)->Selected());
    list.SetSelectedState(true);
    EXPECT_TRUE(list.QAt(0)->Selected() && list.QAt(1)->Selected());
}

TEST(QuestionList, AnotherDataFileRebindsQuestionsByName) {
    auto oldFile = std::make_unique<VarSet>();
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQScale>({oldFile->Add(u"A1", 1, 1, u""), oldFile->Add(u"A2", 2, 1, u"")}), true);
    list.AddQ(MakeQ<TZyrQSingle>({oldFile->Add(u"GONE", 3, 1, u"")}), true);
    list.AddQ(MakeQ<TZyrQText>({oldFile->Add(u"B", 4, 1, u"")}), true);
    // The references must be taken while the old variables still exist. Afterwards the questions
    // stay in the list, empty, until they are bound again.
    const auto refs = list.ReleaseVars(oldFile->List());
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.QAt(i)->VarCount(), 0);
    oldFile.reset(); // the variables are gone; no question may refer to them

    VarSet newFile;
    TXWSPSSVar* b = newFile.Add(u"b", 1, 5, u"");
    newFile.Add(u"A2", 6, 1, u"");
    TXWSPSSVar* a1 = newFile.Add(u"A1", 7, 1, u"");
    // True reports a loss: GONE has no match, so its question is removed and three become two. B
    // finds b, as letter case does not count, and its question moves to the front because b stands
    // in column 1.
    EXPECT_TRUE(list.RebindVars(refs, newFile.List()));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.QAt(0)->KindID(), u"Text");
    EXPECT_EQ(list.QAt(0)->VarAt(0), b);
    EXPECT_EQ(list.QAt(1)->KindID(), u"Scale");
    // The variables keep the order they had in the question, though the new file has A2 in the
    // earlier column.
    EXPECT_EQ(list.QAt(1)->VarNames(), (std::vector<cl::ustring>{u"A1", u"A2"}));
    EXPECT_EQ(list.QAt(1)->VarAt(0), a1);
    EXPECT_EQ(list.QAt(1)->ID(), u"A");

    // The same names again: nothing lost, nothing to tell.
    const auto again = list.ReleaseVars(newFile.List());
    EXPECT_FALSE(list.RebindVars(again, newFile.List()));
    EXPECT_EQ(list.Count(), 2);
}

// Where a file repeats a name, a question keeps the variable of its place
// among those of that name, not the first of them.
TEST(QuestionList, RepeatedNamesBindByWhichOfThemItWas) {
    VarSet oldFile;
    oldFile.Add(u"X", 1, 1, u"");
    TXWSPSSVar* second = oldFile.Add(u"X", 2, 1, u"");
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({second}, u"ON_SECOND"), false);
    const auto refs = list.ReleaseVars(oldFile.List());

    VarSet newFile;
    newFile.Add(u"X", 5, 1, u"");
    // Written in lower case, it still counts as the second X, so the question moves from column 2
    // to column 9.
    TXWSPSSVar* newSecond = newFile.Add(u"x", 9, 1, u"");
    EXPECT_FALSE(list.RebindVars(refs, newFile.List()));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.QAt(0)->VarAt(0), newSecond);

    // A file with one X has no second: the question goes, and that is a loss.
    VarSet single;
    single.Add(u"X", 1, 1, u"");
    // LossesAgainst reads the variables the questions hold now, so it has to come before
    // ReleaseVars.
    EXPECT_NE(list.LossesAgainst(newFile.List(), single.List()), u"");
    const auto last = list.ReleaseVars(newFile.List());
    EXPECT_TRUE(list.RebindVars(last, single.List()));
    EXPECT_EQ(list.Count(), 0);
}

TEST(QuestionList, LossesNameEveryQuestionThatWouldLoseVariables) {
    VarSet current;
    TZyrQList list;
    list.AddQ(
        MakeQ<TZyrQScale>({current.Add(u"S1", 1, 1, u""), current.Add(u"S2", 2, 1, u""), current.Add(u"S3", 3, 1, u"")},
                          u"SCALE"),
        false);
    list.AddQ(MakeQ<TZyrQSingle>({current.Add(u"GONE", 4, 1, u"")}, u"SINGLE"), false);
    list.AddQ(MakeQ<TZyrQText>({current.Add(u"KEPT", 5, 1, u"")}, u"TEXT"), false);
    VarSet candidate;
    // Differs from KEPT in case alone, so TEXT loses nothing and has no line in the expected text.
    candidate.Add(u"kept", 1, 1, u"");
    candidate.Add(u"S2", 2, 1, u"");
    const struct {
        TXWLangSet lang;
        const char16_t* text;
    } cases[] = {
        {ls_EN, u"SCALE: loses S1, S3\r\nSINGLE: removed (none of its variables is there)\r\n"},
        {ls_PL, u"SCALE: traci S1, S3\r\nSINGLE: zostanie usunięte (nie ma żadnej z jego zmiennych)\r\n"},
    };
    for (const auto& c : cases) {
        const LangGuard lang(c.lang);
        EXPECT_EQ(list.LossesAgainst(current.List(), candidate.List()), c.text);
    }
    EXPECT_EQ(list.LossesAgainst(current.List(), current.List()), u"");
    // Asking changes nothing.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.QAt(0)->VarCount(), 3);
}

TEST(QuestionList, ALongListOfLossesIsCutWithACount) {
    VarSet current;
    TZyrQList list;
    // Twenty one-variable questions lose everything against an empty file. The text names the
    // first 15 and gives the rest as a number: 20 - 15 = 5.
    for (int i = 1; i <= 20; ++i)
        list.AddQ(MakeQ<TZyrQSingle>({current.Add(cl::Format(u"V%d", {i}).c_str(), i, 1, u"")}), true);
    VarSet empty;
    const cl::ustring losses = list.LossesAgainst(current.List(), empty.List());
    EXPECT_NE(losses.find(u"V15: removed"), cl::ustring::npos);
    EXPECT_EQ(losses.find(u"V16:"), cl::ustring::npos);
    EXPECT_TRUE(losses.ends_with(u"... and 5 more questions\r\n"));
}

} // namespace
