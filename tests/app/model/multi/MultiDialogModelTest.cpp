/*
 * Exercises the dialog model that splits the selected variables into multi questions of equal
 * size. SetDefaults derives the format, the label source and the set size from the variables. The
 * fields may be changed after it, and UpdatePreview then builds one question per set into
 * PreviewQList and returns the text that shows them.
 */
#include "app/model/multi/MultiDialogModel.h"

#include "questions/kinds/QuestionKinds.h"
#include "tests/app/model/DialogTestVars.h"

#include <gtest/gtest.h>

using namespace xw;
using namespace qs;
using namespace zyr;

TEST(MultiDialogModel, GroupSizesAreTheDivisorsOfTheSelection) {
    const struct {
        int count;
        std::vector<int> sizes;
    } cases[] = {
        {12, {12, 6, 4, 3, 2}},
        {7, {7}},
        {6, {6, 3, 2}},
        {2, {2}},
        {1, {1}}, // a single variable still gets a size to read
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Divisors from the largest down without 1, so 12 gives 12, 6, 4, 3, 2. Only a count of 1
        // keeps the 1, and a count of 0 has no sizes.
        EXPECT_EQ(MultiDialogModel::GroupSizes(c.count), c.sizes);
    }
}

TEST(MultiDialogModel, DefaultsFollowTheFirstVariablesLabels) {
    const struct {
        const char* what;
        int count;
        std::vector<double> labels;
        TQMultiFormat format;
        const char16_t* from;
        int groupBy;
    } cases[] = {
        {"three labels", 4, {1, 2, 3}, qmCode, u"value", 4},
        {"two labels", 4, {0, 1}, qmDich, u"label", 4},
        {"no labels", 3, {}, qmDich, u"label", 3},
        {"one variable", 1, {1, 2, 3}, qmCode, u"value", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogTestVars vars;
        vars.Add(1, 0, c.labels);
        // Four labels would call for qmCode, so the qmDich cases show that the variables after the
        // first have no say.
        for (int i = 1; i < c.count; ++i) vars.Add(1, 0, {1, 2, 3, 4});
        MultiDialogModel model;
        model.SetDefaults(vars.List());
        // Three labels on the first variable give qmCode with "value"; two or none give qmDich
        // with "label".
        EXPECT_EQ(model.FFormat, c.format);
        EXPECT_EQ(model.FLabels, c.from);
        EXPECT_EQ(model.FGroupBy, c.groupBy);
    }
}

TEST(MultiDialogModel, PreviewHasOneQuestionPerSet) {
    const struct {
        const char* what;
        int count;
        int groupBy;
        TQMultiFormat format;
        int questions;
    } cases[] = {
        {"four of twelve", 12, 4, qmDich, 3},
        {"twelve of twelve", 12, 12, qmCode, 1},
        {"two of twelve", 12, 2, qmCode, 6},
        {"one variable", 1, 1, qmDich, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogTestVars vars;
        for (int i = 0; i < c.count; ++i) vars.Add(1, 0, {0, 1});
        vars.Select();
        MultiDialogModel model;
        model.SetDefaults(SelectedVarList());
        // Has to follow SetDefaults, which makes the whole selection one set.
        model.FGroupBy = c.groupBy;
        model.FFormat = c.format;
        model.FLabels = u"value";
        const cl::ustring text = model.UpdatePreview();
        // Ends the test on a wrong count, as the loop would go on to ask for questions that are
        // not there.
        ASSERT_EQ(PreviewQList().Count(), c.questions);
        for (int q = 0; q < c.questions; ++q) {
            SCOPED_TRACE(q);
            const TZyrQ* question = PreviewQList().QAt(q);
            EXPECT_EQ(question->KindID(), c.format == qmDich ? u"MultiDich" : u"MultiCode");
            ASSERT_EQ(question->VarCount(), c.groupBy);
            // Sets are cut from the selection in order: with sets of 4, question 2 starts at
            // variable 8.
            EXPECT_EQ(question->VarAt(0), SelectedVarList().VarAt(q * c.groupBy));
            EXPECT_TRUE(question->Selected());
            // The cast follows the format the preview was built with, since that decides the
            // question's class.
            const cl::ustring valueFrom = c.format == qmDich ? static_cast<const TZyrQMultiDich*>(question)->FValueFrom
                                                             : static_cast<const TZyrQMultiCode*>(question)->FValueFrom;
            EXPECT_EQ(valueFrom, u"value");
            EXPECT_NE(text.find(u"*" + question->ID() + u" "), cl::ustring::npos);
        }
    }
}

TEST(MultiDialogModel, TheSizeIsNamedWithTheSelection) {
    EXPECT_EQ(MultiDialogModel::GroupByLabel1(12, ls_EN), u"selected 12 variables, group by");
    EXPECT_EQ(MultiDialogModel::GroupByLabel1(12, ls_PL), u"wybranych 12 zmiennych, grupuj po");
    EXPECT_EQ(MultiDialogModel::GroupByLabel2(ls_EN), u"");
    // The Polish sentence goes on behind the size, as in "grupuj po 4 zmiennych"; the English one
    // ends with the number.
    EXPECT_EQ(MultiDialogModel::GroupByLabel2(ls_PL), u"zmiennych");
}
