/*
 * Checks how variables and questions are arranged as root rows of a tree, where a question stands
 * in for the variables it takes.
 */
#include "app/model/QuestionTreePlan.h"

#include <gtest/gtest.h>

using namespace zyr;

namespace {

// A row is either a variable or a question; the index that does not apply is -1.
TreeRow Var(int index) {
    return {-1, index, {}};
}

TreeRow Question(int index, std::vector<int> children) {
    return {index, -1, std::move(children)};
}

} // namespace

// Rows follow the variables' order, while question indexes follow the list: with {3} and {0},
// question 1 comes first because it stands at variable 0. For {2, 0} the place is that of variable
// 2, so variable 1 precedes the question.
TEST(QuestionTreePlan, QuestionsTakeTheirVariablesFromTheRoot) {
    const struct {
        const char* what;
        int variables;
        std::vector<std::vector<int>> questions;
        std::vector<TreeRow> rows;
    } cases[] = {
        {"no questions", 3, {}, {Var(0), Var(1), Var(2)}},
        {"no variables", 0, {{0}}, {}},
        {"one question in place of its first variable", 4, {{1, 2}}, {Var(0), Question(0, {1, 2}), Var(3)}},
        {"variables apart", 4, {{0, 3}}, {Question(0, {0, 3}), Var(1), Var(2)}},
        {"the question's own order, placed at its first listed variable",
         4,
         {{2, 0}},
         {Var(1), Question(0, {2, 0}), Var(3)}},
        {"a variable shows under the first question that holds it",
         3,
         {{0, 1}, {1, 2}},
         {Question(0, {0, 1}), Question(1, {2})}},
        {"a question whose variables were all taken gets no node", 2, {{0, 1}, {1}}, {Question(0, {0, 1})}},
        {"variables of another file are skipped", 3, {{-1, 7, 2}, {5}}, {Var(0), Var(1), Question(0, {2})}},
        {"questions in list order", 4, {{3}, {0}}, {Question(1, {0}), Var(1), Var(2), Question(0, {3})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QuestionTreePlan::Rows(c.variables, c.questions), c.rows);
    }
}
