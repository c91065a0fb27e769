/*
 * Tries out the model behind the dialog for mean questions. It is built with the smallest width
 * among the variables, SetDefaults then derives the range, and the public fields may be changed
 * before CanAccept, Sample or UpdatePreview reads them. DialogTestVars supplies the variables;
 * after Select they are reached through SelectedVarList, and the questions of the preview through
 * PreviewQList.
 */
#include "app/model/mean/MeanDialogModel.h"

#include "questions/kinds/QuestionKinds.h"
#include "tests/app/model/DialogTestVars.h"

#include <gtest/gtest.h>

using namespace qs;
using namespace zyr;

TEST(MeanDialogModel, LimitsAndDefaultsFollowTheSelectedVariables) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> vars; // width and decimals
        int varSize;
        int fractMax;
        bool fractEnabled;
        int upper;
    } cases[] = {
        {"widths 3, 2, 4", {{3, 0}, {2, 0}, {4, 0}}, 2, 1, true, 995},
        {"width 1", {{1, 0}}, 1, 0, false, 8},
        {"width 2", {{2, 0}}, 2, 1, true, 95},
        {"6.2", {{6, 2}}, 6, 5, false, 995},
        {"4.2", {{4, 2}}, 4, 3, false, 8},
        {"3.2: no digit before the point", {{3, 2}}, 3, 2, false, 8},
        {"a first variable with decimals disables the fraction", {{8, 1}, {3, 0}}, 3, 2, false, 999995},
        {"width 9", {{9, 0}}, 9, 8, true, 999999995},
        {"width 10 stays a 32-bit bound", {{10, 0}}, 10, 9, true, 2147483647},
        {"width 40", {{40, 0}}, 40, 39, true, 2147483647},
        {"14.2", {{14, 2}}, 14, 13, false, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogTestVars vars;
        for (const auto& [size, decimals] : c.vars) vars.Add(size, decimals);
        MeanDialogModel model(MeanDialogModel::SmallestSize(vars.List()));
        model.SetDefaults(vars.List());
        EXPECT_EQ(model.FVarSize, c.varSize);
        EXPECT_EQ(model.FractMax(), c.fractMax);
        // One digit of the narrowest variable stays before the point, so width 2 allows 1 decimal.
        // The choice is open only if that leaves room for a decimal and the first variable has
        // none of its own.
        EXPECT_EQ(model.FractEnabled(), c.fractEnabled);
        // Made from the first variable alone. Its whole digits are the width less the decimals and
        // the point: 8.1 has 6, so 10^6 - 5 = 999995. One digit or none gives 8, and ten or more
        // stop at the largest 32-bit int.
        EXPECT_EQ(model.FUpper, c.upper);
        EXPECT_EQ(model.FLower, 1);
    }
}

TEST(MeanDialogModel, AcceptNeedsLowerBelowUpper) {
    const struct {
        int lower;
        int upper;
        bool accept;
    } cases[] = {{1, 9, true}, {9, 9, false}, {10, 9, false}, {-5, -4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << " to " << c.upper);
        MeanDialogModel model(3);
        model.FLower = c.lower;
        model.FUpper = c.upper;
        EXPECT_EQ(model.CanAccept(), c.accept);
    }
}

TEST(MeanDialogModel, SampleShowsTheForcedDecimals) {
    const struct {
        int varSize;
        int fract;
        const char16_t* sample;
    } cases[] = {{3, 0, u"000"}, {5, 2, u"000,00"}, {2, 1, u"0,0"}, {1, 0, u"0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.varSize << " " << c.fract);
        MeanDialogModel model(c.varSize);
        model.FFract = c.fract;
        // The width counts digits without the comma: 5 with 2 decimals gives three zeros, the
        // comma and two zeros.
        EXPECT_EQ(model.Sample(), c.sample);
    }
}

TEST(MeanDialogModel, PreviewHasOneQuestionPerVariableWithTheRange) {
    DialogTestVars vars;
    vars.Add(3);
    vars.Add(2);
    vars.Select();
    MeanDialogModel model(MeanDialogModel::SmallestSize(SelectedVarList()));
    model.SetDefaults(SelectedVarList());
    model.FLower = 0;
    model.FFract = 1;
    model.UpdatePreview();
    ASSERT_EQ(PreviewQList().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto* mean = static_cast<const TZyrQMean*>(PreviewQList().QAt(i));
        EXPECT_EQ(mean->VarCount(), 1);
        EXPECT_TRUE(mean->Selected());
        EXPECT_EQ(mean->FLower, 0);
        // Comes from the first variable's width of 3; the second, of width 2, gets the same bound.
        EXPECT_EQ(mean->FUpper, 995);
        EXPECT_EQ(mean->FFract, 1);
    }
}
