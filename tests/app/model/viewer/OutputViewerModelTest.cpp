/*
 * Checks how the output viewer jumps to a question: finding the question's heading line in the
 * output text, and building the list of questions to choose from. The search gives a selection
 * over the asterisk and the id, or nothing when no heading has exactly that id.
 */
#include "app/model/viewer/OutputViewerModel.h"

#include "questions/kinds/QuestionKinds.h"
#include "tests/app/model/DialogTestVars.h"

#include <gtest/gtest.h>

using namespace qs;
using namespace zyr;

TEST(OutputViewerModel, GoToFindsTheQuestionsOwnLine) {
    // With line ends the first block takes 16 + 8 + 2 = 26 characters and the second 15 + 8 + 2 =
    // 25, hence the starts 26 and 51 below.
    const cl::ustring text = u"*Q10 1 : Tenth\r\n1: Yes\r\n\r\n*Q1 2 : First\r\n1: Yes\r\n\r\n*Q1X 3 : First\r\n";
    const struct {
        const char16_t* id;
        std::optional<TextSelection> selection;
    } cases[] = {
        {u"Q1", TextSelection{26, 3}}, // not the line of Q10 before it
        {u"Q10", TextSelection{0, 4}}, {u"Q1X", TextSelection{51, 4}},
        {u"Q2", std::nullopt},         {u"Yes", std::nullopt}, // a line must begin with the asterisk
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << index++);
        const auto selection = OutputViewerModel::GoToQuestion(text, c.id);
        EXPECT_EQ(selection, c.selection);
        if (selection) {
            EXPECT_EQ(text.substr(selection->start, selection->length), u"*" + cl::ustring(c.id));
        }
    }
}

TEST(OutputViewerModel, GoToListNamesEachQuestionByItsFirstVariable) {
    DialogTestVars vars;
    vars.Add(1);
    vars.Add(1);
    vars.Add(1);
    TZyrQList list;
    // Takes the first and third variables, so the names expected below cannot come from the
    // questions' positions.
    for (int i = 0; i < 3; i += 2) {
        auto question = TZyrQSingle::StaticKind().CreateWith();
        question->AddVar(vars.List().VarAt(i));
        list.AddQ(std::move(question), true);
    }
    EXPECT_EQ(OutputViewerModel::GoToItems(list),
              (std::vector<cl::ustring>{u"V1: ...Variable 1", u"V3: ...Variable 3"}));
    EXPECT_TRUE(OutputViewerModel::GoToItems(TZyrQList()).empty());
}
