/*
 * Puts the scale dialog's model through its defaults, its refusals and its preview. SetDefaults
 * reads the two end points from the first variable's labels and takes the limits from the
 * variables' formats; the fields can be changed after it. Refusal gives the reason why the
 * settings cannot be used, in the language of the global xw::CurrentLang, and is empty when
 * CanAccept holds. UpdatePreview returns a text and fills PreviewQList from the selected
 * variables, so Select has to come first.
 */
#include "app/model/scale/ScaleDialogModel.h"

#include "base/XWLang.h"
#include "classlib/core/ScopeGuard.h"
#include "questions/kinds/QuestionKinds.h"
#include "tests/app/model/DialogTestVars.h"

#include <gtest/gtest.h>

using namespace qs;
using namespace zyr;

TEST(ScaleDialogModel, DefaultsComeFromTheFirstVariablesLabels) {
    const struct {
        const char* what;
        std::vector<double> labels;
        int upper;
        int lower;
    } cases[] = {
        {"labels 1 to 7", {1, 2, 3, 4, 5, 6, 7}, 7, 1},
        {"labels in file order, downwards", {5, 4, 3, 2, 1}, 1, 5},
        {"one label", {3}, 3, 3},
        {"no labels", {}, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogTestVars vars;
        vars.Add(1, 0, c.labels);
        // These labels would give 10 and 0, so the expected points show that the first variable
        // alone counts.
        vars.Add(2, 0, {0, 10});
        ScaleDialogModel model;
        model.SetDefaults(vars.List());
        // The last label gives the upper point and the first the lower, without sorting: labels 5
        // down to 1 give upper 1 and lower 5. Without labels the points are 5 and 1.
        EXPECT_EQ(model.FUpper, c.upper);
        EXPECT_EQ(model.FLower, c.lower);
    }
}

// A string variable's labels give the points their texts spell as whole
// numbers, as the scale writes its codes; the numbers beside them are made of
// the texts' bytes and give none.
TEST(ScaleDialogModel, DefaultsOverAStringVariableComeFromTheLabelsThatSpellNumbers) {
    const struct {
        const char* what;
        std::vector<cl::ustring> values;
        int upper;
        int lower;
    } cases[] = {
        {"texts 1 to 7", {u"1", u"2", u"3", u"4", u"5", u"6", u"7"}, 7, 1},
        {"in file order, downwards", {u"5", u"4", u"3", u"2", u"1"}, 1, 5},
        {"among other texts", {u"none", u"2", u"02", u"1.5", u"x9", u"6", u"dk"}, 6, 2},
        {"no text a number", {u"a", u"03", u"+3", u"3b"}, 5, 1},
        {"beyond the width", {u"-1", u"100"}, 99, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogTestVars vars;
        vars.AddString(2, c.values);
        ScaleDialogModel model;
        model.SetDefaults(vars.List());
        // A text counts only in the plain spelling of its number: "02" and "1.5" are passed over,
        // which leaves "2" and "6" as first and last. The points are then held within the width:
        // two places allow 0 to 99, so "-1" becomes 0 and "100" becomes 99.
        EXPECT_EQ(model.FUpper, c.upper);
        EXPECT_EQ(model.FLower, c.lower);
    }
}

TEST(ScaleDialogModel, AcceptNeedsTwoDifferentPointsNotBelowZero) {
    const struct {
        int upper;
        int lower;
        bool accept;
    } cases[] = {{7, 1, true},  {1, 7, true},   {0, 5, true},  {5, 5, false},
                 {0, 0, false}, {-1, 5, false}, {5, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upper << " and " << c.lower);
        ScaleDialogModel model;
        model.FUpper = c.upper;
        model.FLower = c.lower;
        // Either point may be the higher one, so 1 and 7 pass both ways round; 0 is still allowed.
        EXPECT_EQ(model.CanAccept(), c.accept);
    }
}

// The points reach no higher than the variables' width holds, a scale has
// at most 1,000 of them, and its boxes fit in it: DIANA can use nothing else.
TEST(ScaleDialogModel, AcceptRefusesPointsTheVariablesOrTheTextCannotHold) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> formats; // width and decimals of each variable
        int upper;
        int lower;
        int boxes;
        const char16_t* refusal; // English; empty: accepted
    } cases[] = {
        {"width 1, 9 to 0", {{1, 0}}, 9, 0, 0, u""},
        {"width 1, 10",
         {{1, 0}},
         10,
         1,
         0,
         u"The variable holds codes up to 9: the points of a scale cannot be higher."},
        {"the narrowest of widths 3 and 2",
         {{3, 0}, {2, 0}},
         100,
         1,
         0,
         u"The variable holds codes up to 99: the points of a scale cannot be higher."},
        {"1,000 points", {{4, 0}}, 999, 0, 0, u""},
        {"1,001 points", {{4, 0}}, 1000, 0, 0, u"A scale may have at most 1000 points; from 0 to 1000 there are 1001."},
        {"a nine-digit top",
         {{9, 0}},
         999999999,
         1,
         0,
         u"A scale may have at most 1000 points; from 1 to 999999999 there are 999999999."},
        {"a box of three in a scale of two",
         {{1, 0}},
         2,
         1,
         3,
         u"A top / bottom box cannot hold more answers than the scale."},
        {"equal points", {{1, 0}}, 5, 5, 0, u"The top and the bottom point must differ."},
        // The point and the decimals take their room from the whole digits.
        {"5.2, 99", {{5, 2}}, 99, 1, 0, u""},
        {"5.2, 100",
         {{5, 2}},
         100,
         1,
         0,
         u"The variable holds codes up to 99: the points of a scale cannot be higher."},
        {"3.1, 10", {{3, 1}}, 10, 1, 0, u"The variable holds codes up to 9: the points of a scale cannot be higher."},
        {"2.1 holds no whole number above 0",
         {{2, 1}},
         1,
         0,
         0,
         u"The variable holds codes up to 0: the points of a scale cannot be higher."},
        {"the fewest whole digits of 3 and 5.2",
         {{3, 0}, {5, 2}},
         100,
         1,
         0,
         u"The variable holds codes up to 99: the points of a scale cannot be higher."},
    };
    const xw::TXWLangSet saved = xw::CurrentLang;
    // The language is global to the program: the guard puts it back however the test is left, or
    // later tests would run in English.
    const cl::ScopeGuard restore([saved] { xw::CurrentLang = saved; });
    xw::CurrentLang = xw::ls_EN;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogTestVars vars;
        for (const auto& [width, decimals] : c.formats) vars.Add(width, decimals);
        ScaleDialogModel model;
        // Gives the model the formats its limits are made from, but also sets the points, so the
        // case's own values have to come after it.
        model.SetDefaults(vars.List());
        model.FUpper = c.upper;
        model.FLower = c.lower;
        model.FNBox = c.boxes;
        // The highest code is made of the fewest whole digits among the variables: 5.2 has 5 - 2 -
        // 1 = 2, hence 99, even beside a variable of width 3. The points are counted with both
        // ends, so 0 to 999 are 1000 and pass, while 0 to 1000 are 1001.
        EXPECT_EQ(model.Refusal(), c.refusal);
        EXPECT_EQ(model.CanAccept(), cl::ustring(c.refusal).empty());
    }
}

// A range of millions of points is not built: the preview says why at once
// and holds no questions.
TEST(ScaleDialogModel, PreviewOfARangeTooLongForAScaleTellsWhyWithoutBuildingIt) {
    DialogTestVars vars;
    vars.Add(9);
    vars.Select();
    ScaleDialogModel model;
    model.SetDefaults(SelectedVarList());
    model.FUpper = 999999999;
    // A billion points whose codes nine digits can hold, so it is their number that gets them
    // refused.
    model.FLower = 0;
    const xw::TXWLangSet saved = xw::CurrentLang;
    const cl::ScopeGuard restore([saved] { xw::CurrentLang = saved; });
    for (const xw::TXWLangSet lang : {xw::ls_EN, xw::ls_PL}) {
        xw::CurrentLang = lang;
        const cl::ustring preview = model.UpdatePreview();
        EXPECT_EQ(preview, model.Refusal());
        // Room for one sentence in either language, but not for a list of the points.
        EXPECT_LT(preview.size(), 200u);
        EXPECT_EQ(PreviewQList().Count(), 0);
    }
    model.FUpper = 999;
    // From 0 to 999 there are exactly the 1000 points allowed, so the same model now builds its
    // text and its question.
    EXPECT_NE(model.UpdatePreview().find(u"999: "), cl::ustring::npos);
    EXPECT_EQ(PreviewQList().Count(), 1);
    // Refused for a reason that costs nothing to build: the reason, then the text.
    model.FLower = 999;
    // The loop has left Polish set, and the reason expected next is the English one.
    xw::CurrentLang = xw::ls_EN;
    EXPECT_TRUE(model.UpdatePreview().starts_with(u"The top and the bottom point must differ.\r\n\r\n*V1 "));
    EXPECT_EQ(PreviewQList().Count(), 1);
}

TEST(ScaleDialogModel, SwitchSwapsThePoints) {
    ScaleDialogModel model;
    model.FUpper = 7;
    model.FLower = 1;
    model.Switch();
    EXPECT_EQ(model.FUpper, 1);
    EXPECT_EQ(model.FLower, 7);
}

TEST(ScaleDialogModel, PreviewShowsTheSettingsOverTheSelectedVariables) {
    DialogTestVars vars;
    for (int i = 0; i < 3; ++i) vars.Add(1, 0, {1, 2, 3, 4, 5, 6, 7});
    vars.Select();
    ScaleDialogModel model;
    model.SetDefaults(SelectedVarList());
    model.FNBox = 2;
    model.FHardToSay = true;

    const cl::ustring single = model.UpdatePreview();
    ASSERT_EQ(PreviewQList().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* scale = static_cast<const TZyrQScale*>(PreviewQList().QAt(i));
        EXPECT_EQ(scale->VarCount(), 1);
        EXPECT_TRUE(scale->Selected());
        EXPECT_EQ(scale->FUpper, 7);
        EXPECT_EQ(scale->FLower, 1);
        EXPECT_EQ(scale->FNBox, 2);
        EXPECT_TRUE(scale->FHardToSay);
    }
    // With a box of 2 below the top point 7, the box covers 6-7. It stands before the points,
    // which are listed from the upper one.
    EXPECT_TRUE(single.starts_with(u"*V1 1 : Variable 1\r\n6-7: top two box\r\n7: Label 7 {7}[7]\r\n"))
        << "got " << single.size();
    EXPECT_NE(single.find(u"*V3 3 : Variable 3\r\n"), cl::ustring::npos);

    // Grouping puts all selected variables into one scale, which takes the place of the three
    // questions from the first preview.
    model.FGroup = true;
    model.UpdatePreview();
    ASSERT_EQ(PreviewQList().Count(), 1);
    EXPECT_EQ(PreviewQList().QAt(0)->VarCount(), 3);
}
