#include "app/model/scale/ScaleDialogModel.h"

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
        vars.Add(2, 0, {0, 10});
        ScaleDialogModel model;
        model.SetDefaults(vars.List());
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
        EXPECT_EQ(model.CanAccept(), c.accept);
    }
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
    EXPECT_TRUE(single.starts_with(u"*V1 1 : Variable 1\r\n6-7: top two box\r\n7: Label 7 {7}[7]\r\n"))
        << "got " << single.size();
    EXPECT_NE(single.find(u"*V3 3 : Variable 3\r\n"), cl::ustring::npos);

    model.FGroup = true;
    model.UpdatePreview();
    ASSERT_EQ(PreviewQList().Count(), 1);
    EXPECT_EQ(PreviewQList().QAt(0)->VarCount(), 3);
}
