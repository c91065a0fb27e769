/*
 * Pins down how a question gets its ID, its descriptions and its copies, and how the preview list
 * is built from the selected variables. A proposed ID starts from what the variable names share,
 * is cleaned and cut to 12 characters, and takes a _Q tail where it would repeat a defined name.
 * SelectedVarList, PreviewQList and ProjectNamesForPreview are state shared between tests, so a
 * test that fills them must clear them before its variables go.
 */
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "questions/diana/DianaNames.h"
#include "tests/questions/QuestionTestSupport.h"

#include <gtest/gtest.h>

using namespace xw;
using namespace qs;

namespace {

// Three rules show in the table: at most 12 characters are kept, a dot inside becomes an
// underscore, and punctuation at the end is dropped. Q7.2. loses its last dot and becomes Q7_2;
// Q1(a) loses the closing bracket but keeps the opening one.
TEST(QuestionModel, MakeQuestionID) {
    const struct {
        const char16_t* text;
        const char16_t* id;
    } cases[] = {
        {u"Q5_", u"Q5"},
        {u"ABCDEFGHIJKLMNO", u"ABCDEFGHIJKL"},
        {u"Q7.2.", u"Q7_2"},
        {u"Q1(a)", u"Q1(a"},
        {u"Q12.OTHER", u"Q12_OTHER"},
        {u"Q9 ", u"Q9 "}, // blanks are not trimmed
        {u"X_-[]{}().", u"X"},
        {u"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeQuestionID(c.text), c.id) << cl::ustring(c.text).size();
}

// The ID comes from the longest start the names share: Q5_1, Q5_2 and Q5_3 share Q5_, which is
// cleaned to Q5. Names with no common start, such as X1 and Y1, fall back on the first name. A
// single name is used whole, then cleaned and cut.
TEST(QuestionModel, CommonIDFromNames) {
    const struct {
        std::initializer_list<const char16_t*> names;
        const char16_t* id;
    } cases[] = {
        {{u"Q5_1", u"Q5_2", u"Q5_3"}, u"Q5"},
        {{u"X1", u"Y1"}, u"X1"},
        {{u"A1", u"B1"}, u"A1"},
        {{u"Q12.OTHER"}, u"Q12_OTHER"},
        {{u"ABCDEFGHIJKLMNO"}, u"ABCDEFGHIJKL"},
    };
    for (const auto& c : cases) {
        VarSet vars;
        auto question = TZyrQSingle::StaticKind().CreateWith();
        int pos = 1;
        for (const char16_t* name : c.names) question->AddVar(vars.Add(name, pos++, 1, u""));
        question->SetCommonID();
        EXPECT_EQ(question->ID(), c.id);
    }
}

// Whatever the kind, the proposed ID never makes the question's text define
// a name twice: a block that defines its variables under their own names
// takes an ID apart from them.
TEST(QuestionModel, ProposedIDsDefineEachNameOnce) {
    // Worked through for MultiCode: D3 alone would give the ID D3, which its variable's block
    // already defines, so it becomes D3_Q; if D3_Q is a variable too, the next try is D3_Q2. A
    // name of 12 characters is cut to 10 to make room for the tail. Q5 differs from both Q5_1 and
    // Q5_2, and q_7 differs from q.7, so these stay without a tail.
    const struct {
        std::initializer_list<const char16_t*> names;
        const char16_t* multiCodeID; // the one kind that names its variables' blocks by them
    } cases[] = {
        {{u"D3"}, u"D3_Q"},          {{u"Q5", u"Q5A"}, u"Q5_Q"},           {{u"X1", u"Y1"}, u"X1_Q"},
        {{u"Q5_1", u"Q5_2"}, u"Q5"}, {{u"ABCDEFGHIJKL"}, u"ABCDEFGHIJ_Q"}, {{u"D3", u"D3_Q"}, u"D3_Q2"},
        {{u"q.7"}, u"q_7"},
    };
    for (int k = 0; k < QClassList().Count(); ++k) {
        const TZyrQKind& kind = *QClassList().At(k);
        for (const auto& c : cases) {
            VarSet vars;
            auto question = kind.CreateWith();
            int pos = 1;
            for (const char16_t* name : c.names) question->AddVar(vars.Add(name, pos++, 1, u"", {{1, u"Yes"}}));
            TZyrQList list;
            list.AddQ(std::move(question), true);
            list.SetSelectedState(true);
            const std::string trace = cl::Utf8Encode(kind.KindID()) + " over " + cl::Utf8Encode(*c.names.begin());
            EXPECT_EQ(DianaNames::RepeatedDefinitions(list), u"") << trace;
            EXPECT_LE(list.QAt(0)->ID().size(), 12u) << trace;
            if (kind.KindID() == u"MultiCode") {
                EXPECT_EQ(list.QAt(0)->ID(), c.multiCodeID) << trace;
            }
        }
    }
}

// A survey of long names that share their first 12 characters, grouped
// question by question as the main window does, into many questions of every
// kind: no proposed ID repeats another question's, whatever its letter case,
// none is longer than 12 characters, so the text defines every name once. The
// first question of a stem keeps it; the others end in a numbered tail. One
// set shared by a batch proposes what the list proposes one question at a time.
TEST(QuestionModel, ProposedIDsOfLongNamesSharingTwelveCharactersRepeatNoOther) {
    // The number of variables must be a multiple of perQuestion, since the loop below takes
    // perQuestion names at each step and would otherwise run past the count. The groups give 92 +
    // 30 + 30 + 8 + 3 + 4 + 33 = 200 questions.
    struct Group {
        const char16_t* stem;
        int variables;
        int perQuestion; // variables a question groups
        TZyrQClass kind;
    };
    const Group groups[] = {
        {u"Q20_STWIERDZENIE_", 92, 1, &TZyrQSingle::StaticKind()},
        {u"Q11_ZADOWOLENIE_", 30, 1, &TZyrQScale::StaticKind()},
        {u"Q11_ZADOWOLENIE_Z_", 30, 1, &TZyrQMean::StaticKind()},
        {u"Q30_MARKA_ZNANA_", 24, 3, &TZyrQMultiCode::StaticKind()},
        {u"Q31_MARKA_ZNANA_", 12, 4, &TZyrQMultiDich::StaticKind()},
        {u"Q40_OCENA_PRODUKTU_", 12, 3, &TZyrQScale::StaticKind()},
        {u"q20_stwierdzenie_inne_", 33, 1, &TZyrQText::StaticKind()},
    };
    VarSet vars;
    std::vector<std::pair<TZyrQClass, std::vector<xw::TXWSPSSVar*>>> planned;
    int pos = 1;
    for (const Group& group : groups)
        for (int i = 0; i < group.variables; i += group.perQuestion) {
            auto& question = planned.emplace_back(group.kind, std::vector<xw::TXWSPSSVar*>());
            for (int v = i; v < i + group.perQuestion; ++v) {
                const cl::ustring name = group.stem + cl::IntToStr(v + 1);
                // Columns rise in the order of planning, so column order equals planned order, and
                // an index means the same question in both lists and in the table below.
                question.second.push_back(vars.Add(name.c_str(), pos++, 1, u"", {{1, u"Yes"}}));
            }
        }
    // Builds a fresh question at each call because AddQ takes ownership; the questions of both
    // lists point at the same variables in vars.
    const auto make = [](const std::pair<TZyrQClass, std::vector<xw::TXWSPSSVar*>>& plan) {
        auto question = plan.first->CreateWith();
        for (xw::TXWSPSSVar* var : plan.second) question->AddVar(var);
        return question;
    };
    TZyrQList oneByOne, batch;
    DefinedNameSet taken(batch);
    for (const auto& plan : planned) {
        oneByOne.AddQ(make(plan), true);
        batch.AddQ(make(plan), taken);
    }
    ASSERT_EQ(oneByOne.Count(), 200);
    oneByOne.SetSelectedState(true);
    std::vector<std::string> repeated, tooLong;
    for (int i = 0; i < oneByOne.Count(); ++i) {
        const cl::ustring& id = oneByOne.QAt(i)->ID();
        // GetIDCount ignores letter case and counts the question itself, so 1 means that no other
        // has this ID.
        if (oneByOne.GetIDCount(id) != 1) repeated.push_back(cl::Utf8Encode(id));
        if (id.size() > 12) tooLong.push_back(cl::Utf8Encode(id));
        EXPECT_EQ(batch.QAt(i)->ID(), id) << i;
    }
    EXPECT_EQ(repeated, std::vector<std::string>());
    EXPECT_EQ(tooLong, std::vector<std::string>());
    EXPECT_EQ(DianaNames::RepeatedDefinitions(oneByOne), u"");
    // The tail eats into the 12 characters: _Q leaves 10 of the stem, _Q2 leaves 9, _Q10 leaves 8
    // and _Q124 leaves 7. Index 199 is the 33rd question of the lower-case stem, which continues
    // the count of the 92 before it. It is the 125th with that start and gets 124, as the first
    // has no tail and the second no number.
    const struct {
        int index;
        const char16_t* id;
    } proposed[] = {
        {0, u"Q20_STWIERDZ"},   {1, u"Q20_STWIER_Q"},   {2, u"Q20_STWIE_Q2"},  {9, u"Q20_STWIE_Q9"},
        {10, u"Q20_STWI_Q10"},  {91, u"Q20_STWI_Q91"},  {92, u"Q11_ZADOWOLE"}, {93, u"Q11_ZADOWO_Q"},
        {152, u"Q30_MARKA_ZN"}, {199, u"q20_stw_Q124"},
    };
    for (const auto& p : proposed) EXPECT_EQ(oneByOne.QAt(p.index)->ID(), p.id) << p.index;
}

// The definition dialogs' preview proposes the IDs the main window will give,
// apart from the names the project's questions define.
TEST(QuestionModel, ThePreviewProposesTheIDsTheProjectWillGive) {
    VarSet vars;
    TZyrQList project;
    project.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"SATISFACTION_OVERALL", 1, 1, u"")}), true);
    ASSERT_EQ(project.QAt(0)->ID(), u"SATISFACTION");
    for (int i = 1; i <= 3; ++i)
        SelectedVarList().Add(vars.Add((u"SATISFACTION_WITH_" + cl::IntToStr(i)).c_str(), i + 1, 1, u""));
    // The preview has to know the project's names before it is built. SATISFACTION is taken, so
    // the first preview question gets SATISFACTI_Q and not the plain stem.
    ProjectNamesForPreview() = DefinedNameSet(project);
    BuildPreviewList(&TZyrQMean::StaticKind(), false, 0);
    std::vector<cl::ustring> previewed, given;
    for (int i = 0; i < PreviewQList().Count(); ++i) previewed.push_back(PreviewQList().QAt(i)->ID());
    DefinedNameSet taken(project);
    for (int i = 0; i < SelectedVarList().Count(); ++i) {
        auto question = TZyrQMean::StaticKind().CreateWith();
        question->AddVar(SelectedVarList().VarAt(i));
        project.AddQ(std::move(question), taken);
        given.push_back(project.QAt(i + 1)->ID());
    }
    // The selected list and the preview refer to variables of vars but outlive it, so they are
    // emptied before the test ends.
    SelectedVarList().Clear();
    ProjectNamesForPreview().Clear();
    PreviewQList().Clear();
    EXPECT_EQ(previewed, (std::vector<cl::ustring>{u"SATISFACTI_Q", u"SATISFACT_Q2", u"SATISFACT_Q3"}));
    EXPECT_EQ(given, previewed);
}

struct DescCase {
    std::vector<const char16_t*> descs;
    const char16_t* common;
    const char16_t* combined;
};

std::unique_ptr<TZyrQ> QuestionWithDescs(VarSet& vars, const std::vector<const char16_t*>& descs) {
    auto question = TZyrQScale::StaticKind().CreateWith();
    int pos = 1;
    for (const char16_t* desc : descs) question->AddVar(vars.Add(u"V", pos++, 1, desc));
    return question;
}

// The common start is compared letter by letter, but the combined form keeps whole words: Q1 red
// and Q2 red have the common start Q, yet combine to ... red. Alpha and Beta both end in a, which
// is likewise left out. Equal descriptions still get an ellipsis, while a single one is used as it
// is.
TEST(QuestionModel, CommonAndCombinedDescriptions) {
    const DescCase cases[] = {
        {{u"Which brands: Alpha", u"Which brands: Beta"}, u"Which brands: ", u"Which brands: ..."},
        {{u"Alpha"}, u"", u"Alpha"},
        {{u"Alpha", u"Beta"}, u"", u"..."},
        {{u"Satisfaction with A - rating", u"Satisfaction with B - rating"},
         u"Satisfaction with ",
         u"Satisfaction with ... - rating"},
        {{u"Brand A", u"Brand B"}, u"Brand ", u"Brand ..."},
        {{u"Overall rating", u"Overall rating"}, u"Overall rating", u"Overall rating ..."},
        {{u"A B C", u"B C"}, u"", u"... B C"},
        {{u"Q1 red", u"Q2 red"}, u"Q", u"... red"},
        {{u"x", u"y"}, u"", u"..."},
    };
    for (const auto& c : cases) {
        VarSet vars;
        auto question = QuestionWithDescs(vars, c.descs);
        EXPECT_EQ(question->GetCommonDesc(), c.common);
        EXPECT_EQ(question->GetCombinedDesc(), c.combined);
    }
}

// What the combined form shows is taken off both ends and the rest is returned, so Q2 red gives Q2
// and not 2. With one variable the argument does not matter: the variable's own description comes
// back.
TEST(QuestionModel, DistinctDescription) {
    VarSet vars;
    auto colours = QuestionWithDescs(vars, {u"Q1 red", u"Q2 red"});
    EXPECT_EQ(colours->GetDistinctDesc(u"Q2 red"), u"Q2");
    auto rating = QuestionWithDescs(vars, {u"Satisfaction with A - rating", u"Satisfaction with B - rating"});
    EXPECT_EQ(rating->GetDistinctDesc(u"Satisfaction with B - rating"), u"B");
    auto single = QuestionWithDescs(vars, {u"Only one"});
    EXPECT_EQ(single->GetDistinctDesc(u"whatever"), u"Only one");
}

TEST(QuestionModel, KindsAndTheirDefaults) {
    const char16_t* expected[] = {u"Single", u"Scale", u"Mean", u"MultiDich", u"MultiCode", u"Text"};
    ASSERT_EQ(QClassList().Count(), 6);
    for (int i = 0; i < 6; ++i) {
        auto question = QClassList().At(i)->CreateWith();
        EXPECT_EQ(question->KindID(), expected[i]);
        EXPECT_EQ(&question->Kind(), QClassList().At(i));
        EXPECT_TRUE(question->ID().empty());
        EXPECT_EQ(question->VarCount(), 0);
        EXPECT_FALSE(question->Selected());
    }
    EXPECT_THROW(QClassList().At(6), cl::EListError);
    auto scale = MakeQ<TZyrQScale>({}, u"S");
    EXPECT_EQ(scale->FUpper, 0);
    EXPECT_EQ(scale->FNBox, 0);
    EXPECT_FALSE(scale->FHardToSay);
    EXPECT_TRUE(MakeQ<TZyrQMultiDich>({}, u"X")->FValueFrom.empty());
}

TEST(QuestionModel, CopyPrivateTakesSettingsOnly) {
    VarSet vars;
    auto scaleTemplate = MakeQ<TZyrQScale>({vars.Add(u"Q1", 1, 1, u"")});
    scaleTemplate->FUpper = 5;
    scaleTemplate->FLower = 1;
    scaleTemplate->FNBox = 2;
    scaleTemplate->FHardToSay = true;
    auto copy = TZyrQScale::StaticKind().CopyPrivate(*scaleTemplate);
    auto& scale = dynamic_cast<TZyrQScale&>(*copy);
    EXPECT_EQ(scale.FUpper, 5);
    EXPECT_EQ(scale.FLower, 1);
    EXPECT_EQ(scale.FNBox, 2);
    EXPECT_TRUE(scale.FHardToSay);
    EXPECT_TRUE(scale.ID().empty());
    EXPECT_EQ(scale.VarCount(), 0);
    EXPECT_FALSE(scale.Selected());

    auto mean = MakeQ<TZyrQMean>({}, u"M");
    mean->FLower = 1;
    mean->FUpper = 9;
    mean->FFract = 2;
    auto meanCopy = TZyrQMean::StaticKind().CopyPrivate(*mean);
    EXPECT_EQ(dynamic_cast<TZyrQMean&>(*meanCopy).FFract, 2);
    auto multi = MakeQ<TZyrQMultiCode>({}, u"M");
    multi->FValueFrom = u"label";
    EXPECT_EQ(dynamic_cast<TZyrQMultiCode&>(*TZyrQMultiCode::StaticKind().CopyPrivate(*multi)).FValueFrom, u"label");

    EXPECT_THROW(TZyrQMean::StaticKind().CopyPrivate(*scaleTemplate), cl::EAssertionFailed);
}

TEST(QuestionModel, VirtualCopyKeepsKindAndVariables) {
    VarSet vars;
    auto scale = MakeQ<TZyrQScale>({vars.Add(u"Q1", 1, 1, u""), vars.Add(u"Q2", 2, 1, u"")});
    scale->FUpper = 7;
    auto copy = scale->CopySelf();
    auto& copied = dynamic_cast<TZyrQScale&>(*copy);
    EXPECT_EQ(copied.FUpper, 7);
    // Q is the shared start of Q1 and Q2. Unlike CopyPrivate, CopySelf takes the ID and the
    // variables along.
    EXPECT_EQ(copied.ID(), u"Q");
    ASSERT_EQ(copied.VarCount(), 2);
    // The same pointer, not a second variable: the copy refers to variables owned elsewhere, and
    // its list must not delete them.
    EXPECT_EQ(copied.VarAt(1), scale->VarAt(1));
    EXPECT_FALSE(copied.VarList()->OwnsObjects());
}

TEST(QuestionModel, AVariableJoinsAQuestionOnce) {
    VarSet vars;
    TXWSPSSVar* var = vars.Add(u"Q1", 1, 1, u"");
    auto question = MakeQ<TZyrQSingle>({var, var});
    EXPECT_EQ(question->VarCount(), 1);
}

// Selects V1 to V4 in columns 10, 20, 30 and 40 for each test. TearDown runs before the fixture's
// members are destroyed, so the shared lists are empty by the time vars_ goes.
class PreviewListTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 4; ++i)
            SelectedVarList().Add(
                vars_.Add(cl::Concat({u"V", cl::ustring(1, char16_t(u'0' + i))}).c_str(), 10 * i, 1, u""));
    }
    void TearDown() override {
        PreviewQList().Clear();
        SelectedVarList().Clear();
    }
    VarSet vars_;
};

TEST_F(PreviewListTest, GroupsOfConsecutiveVariables) {
    BuildPreviewList(&TZyrQMultiDich::StaticKind(), true, 2);
    ASSERT_EQ(PreviewQList().Count(), 2);
    EXPECT_EQ(PreviewQList().QAt(0)->VarNames(), (std::vector<cl::ustring>{u"V1", u"V2"}));
    EXPECT_EQ(PreviewQList().QAt(1)->VarNames(), (std::vector<cl::ustring>{u"V3", u"V4"}));
    EXPECT_EQ(PreviewQList().QAt(0)->ID(), u"V");
    EXPECT_TRUE(PreviewQList().QAt(1)->Selected());
    EXPECT_EQ(PreviewQList().QAt(1)->KindID(), u"MultiDich");

    // The last argument is the group size, and zero puts the whole selection in one question. The
    // list is built anew: the two questions of the first call are gone.
    BuildPreviewList(&TZyrQMultiCode::StaticKind(), true, 0);
    ASSERT_EQ(PreviewQList().Count(), 1);
    EXPECT_EQ(PreviewQList().QAt(0)->VarCount(), 4);
    EXPECT_EQ(PreviewQList().QAt(0)->ID(), u"V");

    // Four variables do not divide into threes, and a partial last group is refused.
    EXPECT_THROW(BuildPreviewList(&TZyrQMultiCode::StaticKind(), true, 3), cl::EAssertionFailed);
}

TEST_F(PreviewListTest, OneQuestionPerVariable) {
    // Selected out of column order: V3, V1, V2.
    TXWSPSSVar* v1 = SelectedVarList().VarAt(0);
    TXWSPSSVar* v2 = SelectedVarList().VarAt(1);
    TXWSPSSVar* v3 = SelectedVarList().VarAt(2);
    SelectedVarList().Clear();
    for (TXWSPSSVar* var : {v3, v1, v2}) SelectedVarList().Add(var);
    // The selection order does not carry over: V3, V1, V2 come out by column as 10, 20, 30.
    BuildPreviewList(&TZyrQScale::StaticKind(), false, 0);
    ASSERT_EQ(PreviewQList().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PreviewQList().QAt(i)->VarCount(), 1);
        EXPECT_EQ(PreviewQList().QAt(i)->VarAt(0)->Pos(), 10 * (i + 1));
    }
}

} // namespace
