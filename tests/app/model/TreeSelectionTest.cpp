/*
 * Builds a TreeSelection from the flags of some selected nodes and compares its two answers,
 * whether they can be grouped and whether a question is among them. The answers are independent of
 * each other: a question that shows no variable nodes gives true for both.
 */
#include "app/model/TreeSelection.h"

#include <gtest/gtest.h>

using namespace zyr;

namespace {

// Going by the cases below, the flags stand in order for a question, a root node and a node with
// children.
constexpr SelectedNode kVariable{false, true, false};
constexpr SelectedNode kVariableInQuestion{false, false, false};
constexpr SelectedNode kQuestion{true, true, true};

} // namespace

TEST(TreeSelection, GroupingNeedsUngroupedVariablesOnly) {
    const struct {
        const char* what;
        std::vector<SelectedNode> selected;
        bool canGroup;
        bool hasQuestion;
    } cases[] = {
        {"nothing selected", {}, false, false},
        {"one variable", {kVariable}, true, false},
        {"three variables", {kVariable, kVariable, kVariable}, true, false},
        {"a variable inside a question", {kVariableInQuestion}, false, false},
        {"variables inside a question", {kVariableInQuestion, kVariableInQuestion}, false, false},
        {"one question", {kQuestion}, false, true},
        {"two questions", {kQuestion, kQuestion}, false, true},
        {"a question among variables", {kVariable, kQuestion, kVariable}, false, true},
        {"a root node with children, whatever it holds", {kVariable, SelectedNode{false, true, true}}, false, false},
        {"a question without variable nodes", {SelectedNode{true, true, false}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TreeSelection selection(c.selected);
        // Wants at least one node, and every node at the root without children: one {false, true,
        // true} among variables is enough to refuse.
        EXPECT_EQ(selection.CanGroupSelection(), c.canGroup);
        EXPECT_EQ(selection.SelectionHasQuestion(), c.hasQuestion);
    }
}
