/*
 * Checks how check states change in a tree: which state follows another for a given check type,
 * how a change travels from a parent to its children and from a child to its ancestors, and which
 * handlers are called on the way. Apart from the table of next states, the tests build small
 * trees, set the check types on the nodes and then call SetCheckState or ClearChecked. Many
 * results are compared as a string with one letter per node in tree order, others as the recorded
 * order of OnChecking and OnChecked calls.
 */
#include "tests/treeview/core/TreeInvariants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tv;

namespace {

// Only the three unpressed states have a letter. A node left in a pressed state shows as '?', so
// the comparison fails instead of taking it for its normal state.
char StateLetter(TCheckState state) {
    switch (state) {
    case csCheckedNormal:
        return 'x';
    case csMixedNormal:
        return 'm';
    case csUncheckedNormal:
        return '-';
    default:
        return '?';
    }
}

class CheckStateTest : public testing::Test {
protected:
    CheckStateTest() { tree.SetNodeDataSize(sizeof(void*)); }

    // Check letters of the nodes in tree order.
    std::string States() {
        std::string text;
        for (PVNode run = tree.GetFirstNoInit(); run != nullptr; run = tree.GetNextNoInit(run))
            text += StateLetter(run->CheckState);
        return text;
    }

    ProbeTree tree;
};

TEST_F(CheckStateTest, NextCheckStateTable) {
    struct Case {
        TCheckType type;
        TCheckState from;
        TCheckState to;
    };
    // Mixed goes to checked for both kinds of box, a radio button that is checked stays checked,
    // and ctNone gives back the state it was given.
    const Case cases[] = {
        {ctCheckBox, csUncheckedNormal, csCheckedNormal},
        {ctCheckBox, csCheckedNormal, csUncheckedNormal},
        {ctCheckBox, csMixedNormal, csCheckedNormal},
        {ctTriStateCheckBox, csCheckedNormal, csUncheckedNormal},
        {ctTriStateCheckBox, csMixedPressed, csCheckedNormal},
        {ctRadioButton, csCheckedNormal, csCheckedNormal},
        {ctRadioButton, csUncheckedNormal, csCheckedNormal},
        {ctButton, csCheckedNormal, csUncheckedNormal},
        {ctNone, csMixedNormal, csMixedNormal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree.NextCheckState(c.type, c.from), c.to) << int(c.type) << " " << int(c.from);
}

TEST_F(CheckStateTest, PropagationTable) {
    struct Case {
        const char* name;
        int node; // index into P, a, b, c
        TCheckState value;
        char refusing; // child whose OnChecking refuses, or 0
        const char* expected; // P a b c
    };
    // In the second row a and c accept while b keeps '-', so P cannot count as checked and ends as
    // 'm'. In the last row c is unchecked after all three were checked, which takes P from 'x'
    // back to 'm'.
    const Case cases[] = {
        {"checking the parent checks every child", 0, csCheckedNormal, 0, "xxxx"},
        {"a refusing child leaves the parent mixed", 0, csCheckedNormal, 'b', "mx-x"},
        {"one checked child makes the parent mixed", 1, csCheckedNormal, 0, "mx--"},
        {"all children checked check the parent", -1, csCheckedNormal, 0, "xxxx"},
        {"unchecking one of three checked children", 3, csUncheckedNormal, 0, "mxx-"},
    };
    for (const Case& c : cases) {
        ProbeTree t;
        t.SetNodeDataSize(sizeof(void*));
        const auto nodes = BuildOutline(t, "P(abc)");
        for (PVNode node : nodes) node->CheckType = node == nodes[0] ? ctTriStateCheckBox : ctCheckBox;
        // These two rows start with all children checked, set before OnChecking is assigned so
        // that the handler has no say in it. For -1 this is the whole action: nothing more is set
        // below, and P must have become checked through its children alone.
        if (c.node == -1 || c.node == 3) {
            for (int i = 1; i <= 3; ++i) t.SetCheckState(nodes[static_cast<std::size_t>(i)], csCheckedNormal);
        }
        t.OnChecking = [&c](TBaseVTree& sender, PVNode node, TCheckState&, bool& allowed) {
            allowed = NameOf(sender, node) != c.refusing;
        };
        if (c.node >= 0) t.SetCheckState(nodes[static_cast<std::size_t>(c.node)], c.value);
        std::string states;
        for (PVNode node : nodes) states += StateLetter(node->CheckState);
        EXPECT_EQ(states, c.expected) << c.name;
        // The marks of a running propagation must be gone from the nodes and from the tree once
        // SetCheckState returns, also when a child has refused.
        for (PVNode node : nodes) EXPECT_FALSE(node->States.Contains(vsChecking));
        EXPECT_FALSE(t.TreeStates().Contains(tsCheckPropagation));
        t.OnChecking = nullptr;
    }
}

TEST_F(CheckStateTest, EachAncestorOfAChainIsSettledOnce) {
    // A chain of tri-state boxes, each the only child of the one before:
    // checking the deepest checks every ancestor, each asked and told once,
    // from the bottom up; the box clicked is told last, when its change and
    // all it caused are done.
    for (int depth : {1, 2, 3, 8, 22}) {
        ProbeTree chain;
        std::vector<PVNode> nodes;
        for (int i = 0; i < depth; ++i) nodes.push_back(chain.AddChild(nodes.empty() ? nullptr : nodes.back()));
        for (PVNode node : nodes) node->CheckType = ctTriStateCheckBox;
        std::vector<PVNode> asked;
        std::vector<PVNode> told;
        chain.OnChecking = [&](TBaseVTree&, PVNode node, TCheckState&, bool&) { asked.push_back(node); };
        chain.OnChecked = [&](TBaseVTree&, PVNode node) { told.push_back(node); };
        chain.SetCheckState(nodes.back(), csCheckedNormal);
        // With three levels n0, n1, n2 from the top, the nodes are asked in the order n2, n1, n0
        // and told in the order n1, n0, n2. With one level there are no ancestors: begin() + 1
        // equals end(), and the list holds just the node itself.
        const std::vector<PVNode> bottomUp(nodes.rbegin(), nodes.rend());
        std::vector<PVNode> ancestorsThenNode(bottomUp.begin() + 1, bottomUp.end());
        ancestorsThenNode.push_back(nodes.back());
        EXPECT_EQ(asked, bottomUp) << depth << " levels";
        EXPECT_EQ(told, ancestorsThenNode) << depth << " levels";
        for (PVNode node : nodes) EXPECT_EQ(node->CheckState, csCheckedNormal) << depth << " levels";
        EXPECT_FALSE(chain.TreeStates().Contains(tsCheckPropagation));
        chain.ForgetHandlers();
    }
}

TEST_F(CheckStateTest, ASiblingLeftUncheckedStopsTheAncestorsAtMixed) {
    // R(P(a b) Q): checking a makes P mixed, and R mixed from P, each once.
    const auto nodes = BuildOutline(tree, "R(P(ab)Q)");
    for (PVNode node : nodes) node->CheckType = ctTriStateCheckBox;
    std::string told;
    tree.OnChecked = [&](TBaseVTree& sender, PVNode node) { told += NameOf(sender, node); };
    // The nodes come in the order of the outline, R P a b Q, so index 2 is a and index 3 is b.
    tree.SetCheckState(nodes[2], csCheckedNormal);
    EXPECT_EQ(States(), "mmx--");
    EXPECT_EQ(told, "PRa");
    told.clear();
    // P now has both children checked and turns to 'x'. R stays mixed because of Q, yet it is told
    // again although its state is the same as before.
    tree.SetCheckState(nodes[3], csCheckedNormal);
    EXPECT_EQ(States(), "mxxx-");
    EXPECT_EQ(told, "PRb");
}

TEST_F(CheckStateTest, RadioButtonsUncheckTheirSiblingsSilently) {
    const auto nodes = BuildOutline(tree, "abc");
    for (PVNode node : nodes) node->CheckType = ctRadioButton;
    // The first button is checked before the handlers are in place, so the lists record only the
    // change to c. That a loses its check must show in the states and in neither list.
    tree.SetCheckState(nodes[0], csCheckedNormal);
    std::vector<char> asked;
    std::vector<char> checked;
    tree.OnChecking = [&](TBaseVTree& sender, PVNode node, TCheckState&, bool&) {
        asked.push_back(NameOf(sender, node));
    };
    tree.OnChecked = [&](TBaseVTree& sender, PVNode node) { checked.push_back(NameOf(sender, node)); };
    tree.SetCheckState(nodes[2], csCheckedNormal);
    EXPECT_EQ(States(), "--x");
    EXPECT_EQ(asked, std::vector<char>{'c'});
    EXPECT_EQ(checked, std::vector<char>{'c'});
}

TEST_F(CheckStateTest, ReadOnlyRefusesWithoutAsking) {
    const auto nodes = BuildOutline(tree, "a");
    nodes[0]->CheckType = ctCheckBox;
    bool asked = false;
    tree.OnChecking = [&](TBaseVTree&, PVNode, TCheckState&, bool&) { asked = true; };
    // The handler only raises a flag, which tells a change stopped by the option from one that was
    // asked about and then dropped.
    tree.TreeOptions().SetMiscOptions({toReadOnly});
    tree.SetCheckState(nodes[0], csCheckedNormal);
    EXPECT_FALSE(asked);
    EXPECT_EQ(nodes[0]->CheckState, csUncheckedNormal);
}

TEST_F(CheckStateTest, ClearCheckedSkipsDisabledAndRefusedNodes) {
    const auto nodes = BuildOutline(tree, "abc");
    for (PVNode node : nodes) {
        node->CheckType = ctCheckBox;
        // Writing the state straight into the node keeps the setup free of propagation.
        node->CheckState = csCheckedNormal;
    }
    nodes[0]->States.Include(vsDisabled);
    tree.OnChecking = [&](TBaseVTree& sender, PVNode node, TCheckState&, bool& allowed) {
        allowed = NameOf(sender, node) != 'b';
    };
    // a is disabled and b is refused by the handler, so c alone loses its check.
    tree.ClearChecked();
    EXPECT_EQ(States(), "xx-");
}

} // namespace
