/*
 * Takes questions through the project's script and back: SaveQuestions writes a list as Set ...
 * End; blocks, LoadQuestions scans such text into a list, and the tests compare the two sides. The
 * script holds variable names, which loading looks up in the variable list it is given. Also fixed
 * here are the reading of older words and omitted keys, the quoting of names, and the failure of
 * damaged text. The last test reads quoted strings straight through ScriptNames, without a
 * question list.
 */
#include "tests/questions/QuestionTestSupport.h"

#include "classlib/io/MemoryStream.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Utf8.h"
#include "questions/ScriptNames.h"
#include "scanner/script/TWNTScanner.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace scan;
using namespace xw;
using namespace qs;

namespace {

// The indent is passed in as a variable and must come back as 0, in balance after the nested
// blocks. The stream holds bytes in the system code page, so they are decoded with that one before
// the text is compared.
cl::ustring SaveQuestions(const TZyrQList& list) {
    cl::MemoryStream stream;
    int indent = 0;
    list.SaveToZyr(stream, indent);
    EXPECT_EQ(indent, 0);
    return cl::CodePage::System().ToUnicode(stream.Bytes());
}

// Reads "Set Questions ... End;" as the project loader does, with a message list
// that allows one error.
void LoadQuestions(const cl::ustring& script, TZyrQList& list, TXWSPSSVarList& vars) {
    TPYMMsgList messages(0, 1);
    auto scanner = TPYMScanner::CreateFromString<TWNTScanner>(script, &messages);
    scanner->NextToken();
    // A failed assertion here leaves this helper but not the calling test, which goes on with the
    // list as it was. A caller that indexes the list has to check Count first.
    ASSERT_TRUE(scanner->AcceptDef(u"Questions"));
    list.LoadFromZyr(*scanner, vars);
    EXPECT_TRUE(scanner->CurTokenIs(&TPYMTokenEOF::StaticClassInfo()));
}

// GoogleTest makes a new fixture object for each test, so each starts from definitions freshly
// read from the survey's bytes. Questions point at variables in spss_, which lives until the test
// is done.
class QuestionScript : public ::testing::Test {
protected:
    void SetUp() override {
        cl::MemoryStream stream(SurveySavBytes());
        spss_.ReadSAVDefsFromStream(stream, nullptr);
    }
    TXWSPSSVarList& Vars() { return *spss_.VarList(); }

    TXWSPSS spss_;
};

// The Scale question is added first but Single is written first, because the list keeps column
// order. The order of keys belongs to the kind: Scale has Upper before Lower, Mean the other way
// round. S1 is proposed from S1_1 and S1_2, while q7 is written in the case it was given.
TEST_F(QuestionScript, WrittenAsDefinitionsWithKindKeys) {
    TZyrQList list;
    auto scale = MakeQ<TZyrQScale>({Vars().VarByID(u"S1_1"), Vars().VarByID(u"S1_2")});
    scale->FUpper = 5;
    scale->FLower = 1;
    scale->FNBox = 2;
    scale->FHardToSay = true;
    list.AddQ(std::move(scale), false);
    list.AddQ(MakeQ<TZyrQSingle>({Vars().VarByID(u"Q1")}, u"q7"), false);
    auto mean = MakeQ<TZyrQMean>({Vars().VarByID(u"M1")});
    mean->FLower = -3;
    mean->FUpper = 120;
    mean->FFract = 1;
    list.AddQ(std::move(mean), false);
    auto multi = MakeQ<TZyrQMultiDich>({Vars().VarByID(u"D1"), Vars().VarByID(u"D2")});
    multi->FValueFrom = u"label";
    list.AddQ(std::move(multi), false);
    EXPECT_EQ(SaveQuestions(list),
              u"Set Questions\r\n"
              u"  Set Single\r\n    Id = q7;\r\n    VarList = Q1;\r\n  End;\r\n"
              u"  Set Scale\r\n    Id = S1;\r\n    VarList = S1_1, S1_2;\r\n    Upper = 5;\r\n    Lower = 1;\r\n"
              u"    NBox = 2;\r\n    HardToSay = 1;\r\n  End;\r\n"
              u"  Set Mean\r\n    Id = M1;\r\n    VarList = M1;\r\n    Lower = -3;\r\n    Upper = 120;\r\n"
              u"    Fract = 1;\r\n  End;\r\n"
              u"  Set MultiDich\r\n    Id = D;\r\n    VarList = D1, D2;\r\n    ValueFrom = label;\r\n  End;\r\n"
              u"End;\r\n");
    // An empty list writes nothing at all, not an empty Questions block.
    EXPECT_EQ(SaveQuestions(TZyrQList()), u"");
}

TEST_F(QuestionScript, SurveyReadsBackAlike) {
    TZyrQList list;
    AddSurveyQuestions(list, Vars());
    // Reading puts an ID in capitals, so q7 comes back as Q7. The original is given Q7 as well
    // further down, or the saved texts would differ by that one letter.
    list.QAt(0)->SetID(u"q7");
    const cl::ustring script = SaveQuestions(list);
    TZyrQList loaded;
    LoadQuestions(script, loaded, Vars());
    ASSERT_EQ(loaded.Count(), list.Count());
    EXPECT_EQ(loaded.QAt(0)->ID(), u"Q7");
    list.QAt(0)->SetID(u"Q7");
    EXPECT_EQ(SaveQuestions(loaded), SaveQuestions(list));
    loaded.SetSelectedState(true);
    EXPECT_EQ(loaded.GetVARText(true), list.GetVARText(true));
    EXPECT_EQ(loaded.GetJOBText(true), list.GetJOBText(true));
}

// What the user saved is what loads: IDs read from a project stay as they
// stand there, a repeated one too (the texts ask about it when written), and
// none takes the tail a proposal would.
TEST_F(QuestionScript, LoadedIDsStayAsSavedThoughTheyRepeat) {
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQSingle>({Vars().VarByID(u"Q1")}, u"SAME"), false);
    list.AddQ(MakeQ<TZyrQSingle>({Vars().VarByID(u"Q2")}, u"SAME"), false);
    list.AddQ(MakeQ<TZyrQMultiCode>({Vars().VarByID(u"C1"), Vars().VarByID(u"C2")}, u"C1"), false);
    TZyrQList loaded;
    LoadQuestions(SaveQuestions(list), loaded, Vars());
    std::vector<cl::ustring> ids;
    for (int i = 0; i < loaded.Count(); ++i) ids.push_back(loaded.QAt(i)->ID());
    EXPECT_EQ(ids, (std::vector<cl::ustring>{u"SAME", u"SAME", u"C1"}));
}

TEST_F(QuestionScript, NamesThatAreNoIdentifiersAreQuoted) {
    // By this table a name may stand bare when it has plain letters, digits, dots and underscores,
    // does not begin with a digit and is not a word of the script such as END or IN, in whatever
    // case. The empty name is not bare either.
    const struct {
        const char16_t* name;
        bool bare;
    } cases[] = {
        {u"Q1", true},   {u"Q5.1", true},        {u"_X", true},     {u"END", false}, {u"in", false},
        {u"And", false}, {u"OR", false},         {u"NOT", false},   {u"SET", false}, {u"A#1", false},
        {u"$X", false},  {u"A@B", false},        {u"my id", false}, {u"1ST", false}, {u"ZAŻÓŁĆ", false},
        {u"", false},    {u"say \"hi\"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ScriptNames::IsBareName(c.name), c.bare) << cl::ustring(c.name).size();
    // A quote inside is doubled and the whole is put in quotes. In a list the rule is applied name
    // by name, so A and B stay bare beside the quoted END.
    EXPECT_EQ(ScriptNames::NameValue(u"say \"hi\""), u"\"say \"\"hi\"\"\"");
    EXPECT_EQ(ScriptNames::NameListValue({u"A", u"END", u"B"}), u"A, \"END\", B");
}

TEST_F(QuestionScript, KeywordAndSymbolNamesSurviveSaveAndReload) {
    VarSet vars;
    TZyrQList list;
    list.AddQ(MakeQ<TZyrQMultiCode>(
                  {vars.Add(u"END", 1, 1, u""), vars.Add(u"IN", 2, 1, u""), vars.Add(u"A#1", 3, 1, u"")}, u"my-q"),
              false);
    list.AddQ(MakeQ<TZyrQSingle>({vars.Add(u"SET", 4, 1, u"")}, u"1ST"), false);
    list.AddQ(MakeQ<TZyrQText>({vars.Add(u"X$@", 5, 1, u"")}, u"OK"), false);
    const cl::ustring script = SaveQuestions(list);
    EXPECT_NE(script.find(u"    Id = \"my-q\";\r\n    VarList = \"END\", \"IN\", \"A#1\";\r\n"), cl::ustring::npos);
    EXPECT_NE(script.find(u"    Id = OK;\r\n"), cl::ustring::npos);
    TZyrQList loaded;
    LoadQuestions(script, loaded, vars.List());
    ASSERT_EQ(loaded.Count(), 3);
    // Quotes do not keep the case of an ID: my-q comes back in capitals.
    EXPECT_EQ(loaded.QAt(0)->ID(), u"MY-Q");
    EXPECT_EQ(loaded.QAt(0)->VarNames(), (std::vector<cl::ustring>{u"END", u"IN", u"A#1"}));
    EXPECT_EQ(loaded.QAt(1)->ID(), u"1ST");
    EXPECT_EQ(loaded.QAt(1)->VarNames(), (std::vector<cl::ustring>{u"SET"}));
    EXPECT_EQ(loaded.QAt(2)->VarNames(), (std::vector<cl::ustring>{u"X$@"}));
}

TEST_F(QuestionScript, AValueFromWordThatWouldNotReadBackIsWrittenAsValue) {
    TZyrQList list;
    // None of these three would read back as one word: the first is empty, the second has a blank
    // and the third is a keyword. Saving writes value in their place.
    for (const char16_t* word : {u"", u"by label", u"END"}) {
        auto multi = MakeQ<TZyrQMultiDich>({Vars().VarByID(u"D1")}, u"D");
        multi->FValueFrom = word;
        list.AddQ(std::move(multi), false);
    }
    auto kept = MakeQ<TZyrQMultiCode>({Vars().VarByID(u"C1")}, u"C");
    kept->FValueFrom = u"varlabel";
    list.AddQ(std::move(kept), false);
    const cl::ustring script = SaveQuestions(list);
    // Four questions with three keys each, Id, VarList and ValueFrom, make 12, so the key is
    // written for the replaced words too.
    EXPECT_EQ(std::count(script.begin(), script.end(), u'='), 12);
    EXPECT_EQ(script.find(u"ValueFrom = ;"), cl::ustring::npos);
    TZyrQList loaded;
    LoadQuestions(script, loaded, Vars());
    ASSERT_EQ(loaded.Count(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dynamic_cast<const TZyrQMultiDich&>(*loaded.QAt(i)).FValueFrom, u"value");
    EXPECT_EQ(dynamic_cast<const TZyrQMultiCode&>(*loaded.QAt(3)).FValueFrom, u"varlabel");
    loaded.SetSelectedState(true);
    // The original list still holds the unreadable words, so equal VAR texts mean that they
    // already worked as value before saving.
    EXPECT_EQ(loaded.GetVARText(false), list.GetVARText(false));
}

TEST_F(QuestionScript, OlderFilesAndMissingKeys) {
    TZyrQList list;
    // The old kind MULTI loads as MultiDich and SNG2MLT as MultiCode. Under MULTI the words
    // VARLABEL and VALLIST become label and value, whereas MultiCode keeps varlabel. With
    // ValueFrom left out, MultiDich gets label and SNG2MLT gets value. Keys may change places, and
    // where Id is repeated the last one counts: q, then Q1, gives Q1.
    LoadQuestions(u"Set Questions\r\n"
                  u"  set MULTI Id = d; VarList = D1, d2; ValueFrom = VARLABEL; End;\r\n"
                  u"  Set multi Id = dv; VarList = D3; ValueFrom = VALLIST; End;\r\n"
                  u"  Set SNG2MLT Id = c; VarList = C1, C2; End;\r\n"
                  u"  Set MultiCode Id = cv; VarList = C3; ValueFrom = varlabel; End;\r\n"
                  u"  Set MultiDich Id = dd; VarList = D4; End;\r\n"
                  u"  Set Scale VarList = S2; Id = s; End;\r\n"
                  u"  Set Single Id = q; Id = Q1; VarList = Q1, Q1, q1; End;\r\n"
                  u"  Set MultiDich ValueFrom = value; Id = late; VarList = D2; End;\r\n"
                  u"  Set MultiCode ValueFrom = label; Id = latc; VarList = C2; End;\r\n"
                  u"End;\r\n",
                  list, Vars());
    ASSERT_EQ(list.Count(), 9);
    // In column order, not script order: LATE, on D2, stands between D on D1 and DV on D3. Single
    // and Scale have no ValueFrom, and their null is not compared because both casts below fail
    // for them.
    const struct {
        const char16_t* kind;
        const char16_t* id;
        const char16_t* valueFrom;
    } expected[] = {
        {u"Single", u"Q1", nullptr},       {u"Scale", u"S", nullptr},         {u"MultiDich", u"D", u"label"},
        {u"MultiDich", u"LATE", u"value"}, {u"MultiDich", u"DV", u"value"},   {u"MultiDich", u"DD", u"label"},
        {u"MultiCode", u"C", u"value"},    {u"MultiCode", u"LATC", u"label"}, {u"MultiCode", u"CV", u"varlabel"}};
    for (int i = 0; i < 9; ++i) {
        const TZyrQ& q = *list.QAt(i);
        EXPECT_EQ(q.KindID(), expected[i].kind) << i;
        EXPECT_EQ(q.ID(), expected[i].id) << i;
        if (auto d = dynamic_cast<const TZyrQMultiDich*>(&q)) {
            EXPECT_EQ(d->FValueFrom, expected[i].valueFrom);
        }
        if (auto c = dynamic_cast<const TZyrQMultiCode*>(&q)) {
            EXPECT_EQ(c->FValueFrom, expected[i].valueFrom);
        }
    }
    EXPECT_EQ(list.QAt(0)->VarCount(), 1);
    EXPECT_EQ(list.QAt(2)->VarCount(), 2);
    const auto& scale = dynamic_cast<const TZyrQScale&>(*list.QAt(1));
    EXPECT_EQ(scale.FNBox, 0);
    EXPECT_FALSE(scale.FHardToSay);
}

TEST_F(QuestionScript, MissingVariablesAreSkipped) {
    TZyrQList list;
    // NOPE is not in the survey. The first question goes on without it and keeps the script's
    // order, D2 before D1; the second has nothing left and is dropped.
    LoadQuestions(u"Set Questions\r\n"
                  u"  Set MultiDich Id = D; VarList = NOPE, D2, D1; End;\r\n"
                  u"  Set Single Id = GONE; VarList = NOPE; End;\r\n"
                  u"End;\r\n",
                  list, Vars());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.QAt(0)->VarNames(), (std::vector<cl::ustring>{u"D2", u"D1"}));
}

TEST_F(QuestionScript, SyntaxErrorsFailTheLoad) {
    // The damage ranges over a comma with no name after it, an empty value, an unknown key or
    // kind, a missing semicolon, a block not closed, and a name where Set should begin a question.
    // HardToSay accepts the 1 that saving writes but not 2.
    const char16_t* scripts[] = {
        u"Set Questions Set Single Id = Q1; VarList = Q1, ; End; End;",
        u"Set Questions Set Single Id = Q1; VarList = Q1,",
        u"Set Questions Set Single Id = Q1; VarList = ; End; End;",
        u"Set Questions Set Single Id = Q1; Colour = red; End; End;",
        u"Set Questions Set Single Id = Q1; VarList = Q1; End End;",
        u"Set Questions Set Single Id = Q1 VarList = Q1; End; End;",
        u"Set Questions Set Sngl Id = Q1; VarList = Q1; End; End;",
        u"Set Questions Set Scale Id = S2; VarList = S2; Upper = high; End; End;",
        u"Set Questions Set Scale Id = S2; VarList = S2; HardToSay = 2; End; End;",
        u"Set Questions Set Single Id = Q1; VarList = Q1; End;",
        u"Set Questions Set Single Id = Q1; VarList = Q1;",
        u"Set Questions Set Single Id = ; End; End;",
        u"Set Questions Q1; End;",
    };
    for (const char16_t* script : scripts) {
        TZyrQList list;
        EXPECT_THROW(LoadQuestions(script, list, Vars()), cl::Exception) << cl::ustring(script).size();
    }
}

TEST_F(QuestionScript, ASyntaxErrorFailsAlsoWhenTheMessageListAllowsMore) {
    for (const char16_t* script : {u"Set Questions Set Single Id = Q1; VarList = Q1, ; End; End;",
                                   u"Set Questions Set Scale Id = S2; VarList = S2; Upper = x; End; End;"}) {
        // Built without the limit of one error that LoadQuestions sets, so the failure does not
        // hinge on that limit being reached.
        TPYMMsgList messages;
        auto scanner = TPYMScanner::CreateFromString<TWNTScanner>(script, &messages);
        scanner->NextToken();
        ASSERT_TRUE(scanner->AcceptDef(u"Questions"));
        TZyrQList list;
        cl::ustring told;
        // Caught by hand and not with EXPECT_THROW because the message is needed below. If nothing
        // is thrown, told stays empty and the check on it fails.
        try {
            list.LoadFromZyr(*scanner, Vars());
        } catch (const cl::Exception& error) {
            told = error.Message();
        }
        // A damaged value names its place and reason itself; other errors are
        // in the list.
        EXPECT_FALSE(told.empty()) << cl::ustring(script).size();
        EXPECT_TRUE(messages.Count() >= 1 || told.starts_with(u"Syntax error at line 1, column "))
            << cl::Utf8Encode(told);
    }
}

} // namespace

namespace {

TEST(ScriptStrings, VerbatimStringsKeepTheirBlanks) {
    // Once C++ has read the escapes, the script has single backslashes, runs of blanks and doubled
    // quotes. Blanks and backslashes must come through unchanged, and a doubled quote becomes one.
    const cl::ustring script = u"Name = \"C:\\My  Data\\  survey \"\"x\"\".sav\"; Other = \"y\";";
    TPYMMsgList messages(0, 1);
    auto scanner = TPYMScanner::CreateFromString<TWNTScanner>(script, &messages);
    scanner->NextToken();
    cl::ustring text = u"kept";
    // A key that is not next in the script gives false, leaves text alone and does not move the
    // scanner, or Name could not be read afterwards.
    EXPECT_FALSE(ScriptNames::AcceptValueVerbatimString(*scanner, u"Other", text));
    EXPECT_EQ(text, u"kept");
    ASSERT_TRUE(ScriptNames::AcceptValueVerbatimString(*scanner, u"Name", text));
    EXPECT_EQ(text, u"C:\\My  Data\\  survey \"x\".sav");
    // When the key matches but no quoted string follows, the call throws instead of returning
    // false.
    EXPECT_THROW(
        {
            auto bad = TPYMScanner::CreateFromString<TWNTScanner>(u"Name = plain;", &messages);
            bad->NextToken();
            ScriptNames::AcceptValueVerbatimString(*bad, u"Name", text);
        },
        cl::Exception);
}

} // namespace
