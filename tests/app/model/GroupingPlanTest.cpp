/*
 * Checks how a selection is divided into questions, each given as a list of zero-based positions
 * in the selection.
 */
#include "app/model/GroupingPlan.h"

#include <gtest/gtest.h>

using namespace zyr;

using Plan = std::vector<std::vector<int>>;

// Grouped with size 0 means one question for the whole selection; a larger size cuts it into runs,
// so 5 by 2 gives 2, 2 and 1. A size beyond the selection gives one question, and an empty
// selection gives none.
TEST(GroupingPlan, SelectedVariablesBecomeQuestions) {
    const struct {
        int selected;
        bool grouped;
        int size;
        Plan questions;
    } cases[] = {
        {3, false, 0, {{0}, {1}, {2}}},
        {3, false, 2, {{0}, {1}, {2}}}, // the size only matters when grouped
        {3, true, 0, {{0, 1, 2}}},
        {3, true, 3, {{0, 1, 2}}},
        {6, true, 2, {{0, 1}, {2, 3}, {4, 5}}},
        {6, true, 3, {{0, 1, 2}, {3, 4, 5}}},
        {6, true, 1, {{0}, {1}, {2}, {3}, {4}, {5}}},
        {5, true, 2, {{0, 1}, {2, 3}, {4}}}, // the last, shorter run is a question too
        {7, true, 3, {{0, 1, 2}, {3, 4, 5}, {6}}},
        {2, true, 5, {{0, 1}}},
        {1, true, 0, {{0}}},
        {0, false, 0, {}},
        {0, true, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << (c.grouped ? " grouped by " : " single ") << c.size);
        EXPECT_EQ(GroupingPlan::Questions(c.selected, c.grouped, c.size), c.questions);
    }
}
