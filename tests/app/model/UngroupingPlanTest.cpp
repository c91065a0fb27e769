/*
 * Tests the plan that puts a dissolved question's variables back among the root nodes. Each move
 * names a child and the node it goes before, or kAtEnd. The moves work only in list order, since a
 * later one may name a child that an earlier one has put in place.
 */
#include "app/model/UngroupingPlan.h"

#include <gtest/gtest.h>

using namespace zyr;

namespace {

constexpr int kEnd = UngroupMove::kAtEnd;

} // namespace

// Ids below 100 are the question's variables, from 100 the root nodes behind it.
TEST(UngroupingPlan, VariablesReturnInPositionOrderBehindTheQuestionsPlace) {
    const struct {
        const char* what;
        std::vector<PositionedNode> following;
        std::vector<PositionedNode> children;
        std::vector<UngroupMove> moves;
    } cases[] = {
        {"before the next root variable, in order", {{100, 20}, {101, 30}}, {{1, 10}, {2, 14}}, {{1, 100}, {2, 100}}},
        {"no later root node: to the end", {}, {{1, 10}, {2, 14}}, {{1, kEnd}, {2, kEnd}}},
        {"only earlier root nodes behind it: to the end", {{100, 5}}, {{1, 10}, {2, 14}}, {{1, kEnd}, {2, kEnd}}},
        {"a later question counts with its first variable",
         {{100, 12}, {101, 40}},
         {{1, 10}, {2, 30}},
         {{1, 100}, {2, 101}}},
        {"children out of order are sorted among themselves", {{100, 50}}, {{1, 14}, {2, 10}}, {{1, 100}, {2, 1}}},
        {"children out of order at the end", {}, {{1, 30}, {2, 10}, {3, 20}}, {{1, kEnd}, {2, 1}, {3, 1}}},
        {"between root nodes", {{100, 11}, {101, 13}, {102, 15}}, {{1, 12}, {2, 14}}, {{1, 101}, {2, 102}}},
        {"equal positions do not count as later", {{100, 10}, {101, 11}}, {{1, 10}}, {{1, 101}}},
        {"a question without variables", {{100, 20}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Children are taken in the order given, and each goes before the first node with a
        // greater position, children already moved included. With 1 at 30, 2 at 10, 3 at 20 and
        // nothing behind, 1 goes to the end, 2 before 1 and 3 before 1 again, which gives 2, 3, 1.
        EXPECT_EQ(UngroupingPlan::Moves(c.following, c.children), c.moves);
    }
}
