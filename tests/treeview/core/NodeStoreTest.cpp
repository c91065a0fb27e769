/*
 * Exercises how a tree creates, places, moves, copies, resizes and frees its nodes, and what it
 * reports while doing so. Many tests follow one pattern: BuildOutline turns a string such as
 * "A(ab)B" into nodes, one or more changes are made, and OutlineOf writes the result back as a
 * string to compare. The vector it returns lists the nodes in the order of the string, so a parent
 * comes before its children. TreeInvariantsHold then checks the bookkeeping that an outline can't
 * show. Handlers set on the tree record events, refuse a change or throw, and often capture locals
 * of the test by reference.
 */
#include "tests/treeview/core/TreeInvariants.h"

#include "classlib/io/MemoryStream.h"
#include "classlib/io/Stream.h"
#include "treeview/core/NodeBlock.h"
#include "treeview/core/VTreeError.h"
#include "treeview/core/VTreeHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace tv;

namespace {

// Packs a letter into a pointer value, so that a node can be named without allocating anything.
// The result is an integer in disguise and must not be dereferenced; NameOf turns the stored value
// back into the letter.
void* Name(char c) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(c));
}

} // namespace

class NodeStoreTest : public testing::Test {
protected:
    // Each node needs room for one pointer before a name can be stored in it. A tree without this
    // call has a data size of -1, which is why tests that make their own tree and name its nodes
    // repeat the call.
    NodeStoreTest() { tree.SetNodeDataSize(sizeof(void*)); }

    ProbeTree tree;
};

namespace {

TEST_F(NodeStoreTest, NewTreeHasOnlyTheHiddenRoot) {
    // A separate tree is needed here because the fixture's constructor has already changed the
    // data size of its own.
    ProbeTree fresh;
    // The hidden root counts itself in its own field, so an empty tree has 1 here, while the
    // tree's TotalCount() leaves the root out and gives 0.
    EXPECT_EQ(fresh.RootNode()->TotalCount, 1u);
    EXPECT_EQ(fresh.RootNode()->ChildCount, 0u);
    EXPECT_EQ(fresh.TotalCount(), 0u);
    EXPECT_EQ(fresh.RootNodeCount(), 0u);
    EXPECT_EQ(fresh.VisibleCount(), 0u);
    EXPECT_EQ(fresh.NodeDataSize(), -1);
    EXPECT_EQ(TreeOfNode(fresh.RootNode()), &fresh);
    EXPECT_TRUE(TreeInvariantsHold(fresh));
}

TEST_F(NodeStoreTest, InitialUserDataIsPointerSizedAndAligned) {
    int object = 0;
    PVNode node = tree.AddChild(nullptr, &object);
    void* data = tree.GetNodeData(node);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data) % alignof(void*), 0u);
    EXPECT_EQ(*static_cast<void**>(data), &object);
    // Storing data at creation is not the same as initialising the node: the first flag is set at
    // once, the second stays clear until something asks for the node in a way that initialises it.
    EXPECT_TRUE(node->States.Contains(vsInitialUserData));
    EXPECT_FALSE(node->States.Contains(vsInitialized));

    // Internal data of a descendant keeps the caller's data aligned.
    ProbeTree withInternal;
    // Four bytes are not a multiple of a pointer's size on a 64-bit build, so placing the caller's
    // data directly behind them would misalign it. The offset has to be rounded up, and
    // GetNodeData must return the rounded address that AddChild wrote to.
    withInternal.ReserveInternalNodeData(4);
    withInternal.SetNodeDataSize(sizeof(void*));
    PVNode other = withInternal.AddChild(nullptr, &object);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(withInternal.GetNodeData(other)) % alignof(void*), 0u);
    EXPECT_EQ(*static_cast<void**>(withInternal.GetNodeData(other)), &object);
}

TEST_F(NodeStoreTest, FreeNodeFiresForInitialDataOrInitialisationOnly) {
    std::vector<PVNode> freed;
    tree.OnFreeNode = [&](TBaseVTree&, PVNode node) { freed.push_back(node); };
    PVNode withData = tree.AddChild(nullptr, Name('a'));
    PVNode plain = tree.AddChild(nullptr);
    PVNode initialised = tree.AddChild(nullptr);
    // These two calls are made for their side effect. The first initialises withData, the first
    // top-level node; the second initialises the node after plain. Plain itself serves only as a
    // starting point and stays uninitialised, so with no initial data either it is the one node
    // whose deletion goes unreported.
    tree.GetFirstChild(nullptr);
    tree.GetNextSibling(plain);
    tree.DeleteNode(withData);
    tree.DeleteNode(plain);
    tree.DeleteNode(initialised);
    EXPECT_EQ(freed, (std::vector<PVNode>{withData, initialised}));
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(NodeStoreTest, UserDataWithoutRoomRaisesAndKeepsTheNode) {
    ProbeTree small;
    small.SetNodeDataSize(4);
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one initializer list.
    for (auto add : {+[](ProbeTree& t) { t.AddChild(nullptr, Name('a')); },
                     +[](ProbeTree& t) { t.InsertNode(nullptr, amAddChildLast, Name('a')); }}) {
        try {
            add(small);
            FAIL() << "no error";
        } catch (const EVTreeError& error) {
            EXPECT_EQ(error.HelpContext(), 2008);
            EXPECT_EQ(error.Message(),
                      u"Cannot set initial user data because there is not enough user data space allocated.");
        }
    }
    // The error comes after the node has been linked in, so both failed calls leave a node behind,
    // one from AddChild and one from InsertNode. A caller that catches the error still has that
    // node in its tree.
    EXPECT_EQ(small.RootNodeCount(), 2u);
    EXPECT_TRUE(TreeInvariantsHold(small));
}

TEST_F(NodeStoreTest, InsertPositions) {
    struct Case {
        const char* outline;
        int target; // index into the outline's nodes, -1 for nil
        TVTNodeAttachMode mode;
        const char* expected;
    };
    // In "A(ab)B" the indices are A=0, a=1, b=2 and B=3, so target 2 with amInsertAfter gives
    // "A(abx)B". With a nil target the mode picks the end of the top level: before puts the new
    // node first, after puts it last.
    const Case cases[] = {
        {"AB", -1, amInsertBefore, "xAB"},         {"AB", -1, amInsertAfter, "ABx"},
        {"AB", 1, amInsertBefore, "AxB"},          {"AB", 0, amInsertAfter, "AxB"},
        {"A(ab)B", 0, amAddChildFirst, "A(xab)B"}, {"A(ab)B", 0, amAddChildLast, "A(abx)B"},
        {"A(ab)B", 2, amInsertAfter, "A(abx)B"},   {"AB", 1, amAddChildLast, "AB(x)"},
    };
    for (const Case& c : cases) {
        ProbeTree t;
        t.SetNodeDataSize(sizeof(void*));
        const std::vector<PVNode> nodes = BuildOutline(t, c.outline);
        PVNode inserted =
            t.InsertNode(c.target < 0 ? nullptr : nodes[static_cast<std::size_t>(c.target)], c.mode, Name('x'));
        EXPECT_EQ(OutlineOf(t), c.expected) << c.outline << " mode " << int(c.mode);
        EXPECT_EQ(NameOf(t, inserted), 'x');
        EXPECT_TRUE(TreeInvariantsHold(t)) << c.outline;
    }
}

TEST_F(NodeStoreTest, InsertBeforeRenumbersTheLaterSiblings) {
    const auto nodes = BuildOutline(tree, "AB");
    PVNode x = tree.InsertNode(nodes[1], amInsertBefore);
    // The new node takes index 1 from B, which has to move up to 2; a stale index would show here
    // as two siblings with the same number.
    EXPECT_EQ(NodeIndex(x), 1u);
    EXPECT_EQ(NodeIndex(nodes[1]), 2u);
    // amNoWhere creates nothing and returns null, so the count below stays at three: A, the
    // inserted node and B.
    EXPECT_EQ(tree.InsertNode(nodes[0], amNoWhere), nullptr);
    EXPECT_EQ(tree.RootNodeCount(), 3u);
}

TEST_F(NodeStoreTest, ChildCountChanges) {
    struct Step {
        std::uint32_t count;
        std::uint32_t expectedChildren;
        bool hasChildrenAfter;
        int structureEvents;
    };
    PVNode parent = tree.AddChild(nullptr, Name('P'));
    int events = 0;
    tree.OnStructureChange = [&](TBaseVTree&, PVNode, TChangeReason) { ++events; };
    // The steps build on each other, since they all act on the same parent. Going from 5 to 2
    // gives three deletions plus one report for the count, four in all, whereas going from 2 to 0
    // gives a single report because the children are dropped together.
    const Step steps[] = {
        {3, 3, true, 1}, {3, 3, true, 0}, // the same count does nothing and reports nothing
        {5, 5, true, 1}, {2, 2, true, 4}, // each deleted child is reported, then the count
        {0, 0, true, 1}, // deleting all children keeps the flag
    };
    for (const Step& step : steps) {
        events = 0;
        tree.SetChildCount(parent, step.count);
        EXPECT_EQ(parent->ChildCount, step.expectedChildren);
        EXPECT_EQ(parent->States.Contains(vsHasChildren), step.hasChildrenAfter);
        EXPECT_EQ(events, step.structureEvents) << step.count;
        EXPECT_TRUE(TreeInvariantsHold(tree));
    }
    // Removing every top-level node leaves the root counting only itself.
    tree.SetRootNodeCount(0);
    EXPECT_EQ(tree.RootNode()->TotalCount, 1u);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(NodeStoreTest, DeletingTheLastChildClosesItsParent) {
    const auto nodes = BuildOutline(tree, "A(a)");
    tree.SetExpanded(nodes[0], true);
    tree.DeleteNode(nodes[1]);
    // Deleting the last child by DeleteNode clears the flag, unlike setting the child count to 0,
    // which keeps it. The expanded state has to go too, as there is nothing left to show.
    EXPECT_FALSE(nodes[0]->States.Contains(vsHasChildren));
    EXPECT_FALSE(nodes[0]->States.Contains(vsExpanded));
    EXPECT_TRUE(TreeInvariantsHold(tree));
    // Null and the hidden root are ignored by DeleteNode, so A is still there afterwards.
    // DeleteChildren is stricter and treats null as a programming error.
    tree.DeleteNode(nullptr);
    tree.DeleteNode(tree.RootNode());
    EXPECT_EQ(tree.RootNodeCount(), 1u);
    EXPECT_THROW(tree.DeleteChildren(nullptr), cl::EAssertionFailed);
}

TEST_F(NodeStoreTest, DeletingDuringIterationFailsTheAssertion) {
    BuildOutline(tree, "ABC");
    // The callback deletes the node the walk is standing on, which would leave the iteration
    // without a valid place to continue from. The assertion fires before anything is removed,
    // hence the three nodes that remain.
    EXPECT_THROW(tree.IterateSubtree(
                     nullptr, [](TBaseVTree& sender, PVNode node, void*, bool&) { sender.DeleteNode(node); }, nullptr),
                 cl::EAssertionFailed);
    // The exception passes through IterateSubtree, so the state must be reset on that path as
    // well; if it stayed set, later deletions would be refused for good.
    EXPECT_FALSE(tree.TreeStates().Contains(tsIterating));
    EXPECT_EQ(tree.RootNodeCount(), 3u);
}

TEST_F(NodeStoreTest, DeleteSelectedNodesRenumbersOnce) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    const auto nodes = BuildOutline(tree, "ABCDEF");
    // Selects B, C and E, a mix of neighbours and a lone node, so the survivors A, D and F have
    // gaps of different sizes before them and must end up with indices 0, 1 and 2.
    for (int i : {1, 2, 4}) tree.SetSelected(nodes[static_cast<std::size_t>(i)], true);
    tree.DeleteSelectedNodes();
    EXPECT_EQ(OutlineOf(tree), "ADF");
    for (std::uint32_t i = 0; PVNode node : {nodes[0], nodes[3], nodes[5]}) EXPECT_EQ(NodeIndex(node), i++);
    EXPECT_EQ(tree.SelectedCount(), 0);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

// Searches all levels in tree order and returns the first match, or null if there is none. It uses
// the walk that doesn't initialise nodes, so looking one up leaves its state as it was. Names must
// be unique within a tree for the result to be unambiguous.
PVNode FindNamed(const TBaseVTree& tree, char name) {
    for (PVNode run = tree.GetFirstNoInit(); run != nullptr; run = tree.GetNextNoInit(run))
        if (NameOf(tree, run) == name) return run;
    return nullptr;
}

TEST_F(NodeStoreTest, SiblingIndicesFollowEveryChangeOfTheChildList) {
    // Moves out of the middle or the front of a list, inserts anywhere and
    // deletions, with the indices read after every step or only at the end:
    // what is read is always the position in the list.
    struct Step {
        char op; // 'm' move, 'i' insert a new node named `node`, 'd' delete
        char node;
        char target;
        TVTNodeAttachMode mode;
    };
    struct Case {
        std::vector<Step> steps;
        const char* expected;
    };
    // Each step starts from what the previous one left. In the second case "abcdef" becomes
    // "adbcef" when d goes before b, then "fadbce" when f goes first, then "fadbe" when c is
    // deleted.
    const Case cases[] = {
        {{{'m', 'a', 'Q', amAddChildLast}, {'m', 'b', 'Q', amAddChildLast}, {'m', 'c', 'Q', amAddChildLast}},
         "P(def)Q(abc)"},
        {{{'m', 'd', 'b', amInsertBefore}, {'m', 'f', 'P', amAddChildFirst}, {'d', 'c', 0, amNoWhere}}, "P(fadbe)Q"},
        {{{'m', 'b', 'Q', amAddChildLast},
          {'m', 'a', 'f', amInsertAfter},
          {'i', 'x', 'P', amAddChildLast},
          {'i', 'y', 'c', amInsertAfter}},
         "P(cydefax)Q(b)"},
        {{{'m', 'e', 'Q', amAddChildFirst},
          {'i', 'x', 'P', amAddChildFirst},
          {'m', 'Q', 'a', amInsertBefore},
          {'m', 'f', 'e', amInsertBefore}},
         "P(xQ(fe)abcd)"},
    };
    // Both passes run the same cases. The first checks the tree after each step, so no stale index
    // can survive into the next one; the second lets several changes pile up before any check,
    // which catches numbering that is right only if it is read in between.
    for (const bool readEachStep : {true, false}) {
        for (const Case& c : cases) {
            ProbeTree t;
            t.SetNodeDataSize(sizeof(void*));
            BuildOutline(t, "P(abcdef)Q");
            for (const Step& step : c.steps) {
                // For an insert this finds nothing, as the node doesn't exist yet, and the null is
                // not used. Nodes are looked up again at each step because inserted ones are not
                // in the outline's vector.
                PVNode node = FindNamed(t, step.node);
                if (step.op == 'm') t.MoveTo(node, FindNamed(t, step.target), step.mode, false);
                if (step.op == 'i') t.InsertNode(FindNamed(t, step.target), step.mode, Name(step.node));
                if (step.op == 'd') t.DeleteNode(node);
                if (readEachStep) {
                    EXPECT_TRUE(TreeInvariantsHold(t)) << c.expected;
                }
            }
            EXPECT_EQ(OutlineOf(t), c.expected);
            EXPECT_TRUE(TreeInvariantsHold(t)) << c.expected;
            // Comparing each node with its next sibling covers every list at every level, and the
            // earlier one must always compare as smaller.
            for (PVNode run = t.GetFirstNoInit(); run != nullptr; run = t.GetNextNoInit(run))
                if (run->NextSibling != nullptr) {
                    EXPECT_LT(t.ComparePositions(run, run->NextSibling), 0);
                }
        }
    }
}

TEST_F(NodeStoreTest, MoveWithinTheTree) {
    struct Case {
        const char* outline;
        int source;
        int target;
        TVTNodeAttachMode mode;
        bool childrenOnly;
        const char* expected;
    };
    // The indices in "A(abc)B" are A=0, a=1, b=2, c=3 and B=4. With childrenOnly the source stays
    // and its children move as a group in their old order, which makes the source itself a valid
    // target: "abcAB" or "AabcB". A nil target means the first top-level place even with
    // amInsertAfter, giving "BA(abc)", unlike InsertNode, where it means the last. Moving a whole
    // node onto itself changes nothing.
    const Case cases[] = {
        {"A(abc)B", 0, 0, amInsertBefore, true, "abcAB"},    {"A(abc)B", 0, 0, amInsertAfter, true, "AabcB"},
        {"A(abc)B", 0, 4, amAddChildFirst, true, "AB(abc)"}, {"A(abc)B", 0, 4, amAddChildLast, true, "AB(abc)"},
        {"A(abc)B", 0, 4, amInsertAfter, true, "ABabc"},     {"A(abc)B", 3, 4, amAddChildLast, false, "A(ab)B(c)"},
        {"A(abc)B", 4, 2, amInsertBefore, false, "A(aBbc)"}, {"A(abc)B", 4, -1, amInsertAfter, false, "BA(abc)"},
        {"A(abc)B", 0, 0, amAddChildLast, false, "A(abc)B"},
    };
    for (const Case& c : cases) {
        ProbeTree t;
        t.SetNodeDataSize(sizeof(void*));
        const auto nodes = BuildOutline(t, c.outline);
        t.MoveTo(nodes[static_cast<std::size_t>(c.source)],
                 c.target < 0 ? nullptr : nodes[static_cast<std::size_t>(c.target)], c.mode, c.childrenOnly);
        EXPECT_EQ(OutlineOf(t), c.expected) << c.outline << " " << c.source << "->" << c.target;
        EXPECT_TRUE(TreeInvariantsHold(t));
    }
}

TEST_F(NodeStoreTest, MovingIntoItsOwnSubtreeIsRefusedUnchanged) {
    const auto nodes = BuildOutline(tree, "A(a(x))B");
    try {
        // The target x lies two levels below A, so looking only at the target's direct parent
        // would miss the cycle. The check has to come before anything is unlinked, or the outline
        // could not be intact after the error.
        tree.MoveTo(nodes[0], nodes[2], amAddChildLast, false);
        FAIL() << "no error";
    } catch (const EVTreeError& error) {
        EXPECT_EQ(error.HelpContext(), 2001);
        EXPECT_EQ(error.Message(), u"Target node cannot be a child node of the node to be moved.");
    }
    EXPECT_EQ(OutlineOf(tree), "A(a(x))B");
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(NodeStoreTest, RefusedMoveStillReportsTheMove) {
    const auto nodes = BuildOutline(tree, "AB");
    tree.OnNodeMoving = [](TBaseVTree&, PVNode, PVNode, bool& allowed) { allowed = false; };
    std::vector<TChangeReason> reasons;
    tree.OnStructureChange = [&](TBaseVTree&, PVNode, TChangeReason reason) { reasons.push_back(reason); };
    // The handler's veto keeps the nodes in place, yet crNodeMoved is still reported exactly once.
    // A listener can't take this reason as proof that the order changed.
    tree.MoveTo(nodes[0], nodes[1], amInsertAfter, false);
    EXPECT_EQ(OutlineOf(tree), "AB");
    EXPECT_EQ(reasons, std::vector<TChangeReason>{crNodeMoved});
}

TEST_F(NodeStoreTest, MovingUnderACollapsedNodeHidesTheRowUntilExpanded) {
    const auto nodes = BuildOutline(tree, "QV");
    const std::uint32_t visibleBefore = tree.VisibleCount();
    const std::uint32_t heightBefore = tree.RootNode()->TotalHeight;
    // Q is collapsed, so V stops counting as visible once it is below Q, and the root's total
    // height shrinks by V's own height. Expanding Q must give back exactly the same amounts.
    tree.MoveTo(nodes[1], nodes[0], amAddChildLast, false);
    EXPECT_EQ(tree.VisibleCount(), visibleBefore - 1);
    EXPECT_EQ(tree.RootNode()->TotalHeight, heightBefore - nodes[1]->NodeHeight);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    tree.SetExpanded(nodes[0], true);
    EXPECT_EQ(tree.VisibleCount(), visibleBefore);
    EXPECT_EQ(tree.RootNode()->TotalHeight, heightBefore);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(NodeStoreTest, CopyToNilMakesTheFirstTopLevelNode) {
    const auto nodes = BuildOutline(tree, "AB(b)");
    // A copy travels through a stream, and the pointer in a node's data is up to the handlers.
    // They must stay in step: one byte written per node, one byte read.
    tree.OnSaveNode = [](TBaseVTree& sender, PVNode node, cl::Stream& stream) {
        stream.WriteUInt8(static_cast<std::uint8_t>(NameOf(sender, node)));
    };
    tree.OnLoadNode = [](TBaseVTree& sender, PVNode node, cl::Stream& stream) {
        void* name = Name(static_cast<char>(stream.ReadUInt8()));
        *static_cast<void**>(sender.GetNodeData(node)) = name;
    };
    // As with a move, a nil target means the first top-level place whatever the mode says. The
    // child comes along because childrenOnly is false.
    PVNode copy = tree.CopyTo(nodes[1], nullptr, amInsertAfter, false);
    EXPECT_EQ(OutlineOf(tree), "B(b)AB(b)");
    EXPECT_EQ(copy, tree.RootNode()->FirstChild);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(NodeStoreTest, CopyAndMoveBetweenTreesKeepOrder) {
    ProbeTree other;
    other.SetNodeDataSize(sizeof(void*));
    // Both trees get the same pair of handlers, since nodes leave one tree and are rebuilt in the
    // other.
    for (ProbeTree* t : {&tree, &other}) {
        t->OnSaveNode = [](TBaseVTree& sender, PVNode node, cl::Stream& stream) {
            stream.WriteUInt8(static_cast<std::uint8_t>(NameOf(sender, node)));
        };
        t->OnLoadNode = [](TBaseVTree& sender, PVNode node, cl::Stream& stream) {
            *static_cast<void**>(sender.GetNodeData(node)) = Name(static_cast<char>(stream.ReadUInt8()));
        };
    }
    const auto nodes = BuildOutline(tree, "A(abc)");
    const auto targets = BuildOutline(other, "XY");
    // Three nodes are placed after the same target. Putting each directly behind X would reverse
    // them to "Xcba", so the order "Xabc" shows that each one follows the one before it.
    tree.CopyTo(nodes[0], targets[0], amInsertAfter, true);
    EXPECT_EQ(OutlineOf(other), "XabcY");
    // The same trap exists for amAddChildFirst: making each child the first in turn would give
    // "cba". Only the children move, so A stays behind empty.
    tree.MoveTo(nodes[0], targets[1], amAddChildFirst, true);
    EXPECT_EQ(OutlineOf(other), "XabcY(abc)");
    EXPECT_EQ(OutlineOf(tree), "A");
    std::vector<PVNode> reported;
    tree.OnStructureChange = [&](TBaseVTree&, PVNode node, TChangeReason) { reported.push_back(node); };
    tree.MoveTo(nodes[0], targets[0], amInsertBefore, false);
    EXPECT_EQ(OutlineOf(other), "AXabcY(abc)");
    EXPECT_EQ(OutlineOf(tree), "");
    // The moved node is gone from this tree: nobody is handed its old address.
    EXPECT_EQ(reported.back(), nullptr);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    EXPECT_TRUE(TreeInvariantsHold(other));
}

TEST_F(NodeStoreTest, ChangingNodeDataSizeRemakesTheTopLevelNodes) {
    // Makes six nodes, five at the top level plus b, which is the number of frees expected when
    // the size really changes.
    BuildOutline(tree, "AB(b)CDE");
    tree.GetFirst();
    int freed = 0;
    tree.OnFreeNode = [&](TBaseVTree&, PVNode) { ++freed; };
    // Setting the size already in use must do nothing; remaking the nodes here would throw away
    // their data for no gain.
    tree.SetNodeDataSize(sizeof(void*));
    EXPECT_EQ(freed, 0);
    tree.SetNodeDataSize(16);
    EXPECT_EQ(freed, 6);
    EXPECT_EQ(tree.RootNodeCount(), 5u);
    // The top-level nodes are new ones, so their data and children are gone. Pointers to nodes
    // held across a change of size are no longer valid.
    for (PVNode node = tree.RootNode()->FirstChild; node != nullptr; node = node->NextSibling) {
        EXPECT_FALSE(node->States.Contains(vsInitialized));
        EXPECT_EQ(node->ChildCount, 0u);
    }
    EXPECT_TRUE(TreeInvariantsHold(tree));
    ProbeTree fresh;
    fresh.SetNodeDataSize(8);
    // Negative sizes other than -1 are stored as -1.
    fresh.SetNodeDataSize(-5);
    EXPECT_EQ(fresh.NodeDataSize(), -1);
}

TEST_F(NodeStoreTest, ReadOnlyTreeKeepsItsNodesAndTheirDataSize) {
    BuildOutline(tree, "AB");
    // The option can only be set after the outline is built, because a read-only tree refuses new
    // nodes. The existing options are kept and the new one is added to them.
    tree.TreeOptions().SetMiscOptions(tree.TreeOptions().MiscOptions() + TVTMiscOptions{toReadOnly});
    tree.SetNodeDataSize(64);
    EXPECT_EQ(tree.NodeDataSize(), static_cast<int>(sizeof(void*)));
    EXPECT_EQ(OutlineOf(tree), "AB");
    // Refused changes raise no error: AddChild answers with null, and the deletion and Clear below
    // simply have no effect. Callers have to check the result of AddChild.
    EXPECT_EQ(tree.AddChild(nullptr), nullptr);
    tree.DeleteNode(tree.RootNode()->FirstChild);
    tree.Clear();
    EXPECT_EQ(OutlineOf(tree), "AB");
}

TEST_F(NodeStoreTest, EveryStructuralChangeStopsTheCacheBuildFirst) {
    struct Case {
        const char* name;
        void (*change)(ProbeTree&, const std::vector<PVNode>&);
    };
    // The nodes are A=0, its child a=1 and B=2. Each entry is a separate way into the tree's
    // structure or layout, and a new operation that changes either belongs in this list.
    const Case cases[] = {
        {"insert", [](ProbeTree& t, const auto& n) { t.InsertNode(n[0], amInsertAfter); }},
        {"add", [](ProbeTree& t, const auto& n) { t.AddChild(n[0]); }},
        {"move", [](ProbeTree& t, const auto& n) { t.MoveTo(n[2], n[0], amAddChildLast, false); }},
        {"copy", [](ProbeTree& t, const auto& n) { t.CopyTo(n[2], n[0], amAddChildLast, false); }},
        {"delete leaf", [](ProbeTree& t, const auto& n) { t.DeleteNode(n[2]); }},
        {"toggle", [](ProbeTree& t, const auto& n) { t.ToggleNode(n[0]); }},
        {"height", [](ProbeTree& t, const auto& n) { t.SetNodeHeight(n[2], 40); }},
        {"visibility", [](ProbeTree& t, const auto& n) { t.SetVisible(n[2], false); }},
        {"sort", [](ProbeTree& t, const auto&) { t.Sort(nullptr, 0, sdAscending); }},
        {"child count", [](ProbeTree& t, const auto& n) { t.SetChildCount(n[2], 4); }},
        {"add from stream",
         [](ProbeTree& t, const auto& n) {
             cl::MemoryStream stream;
             t.SaveToStream(stream, n[1]);
             // Saving leaves the position at the end of the stream, so loading without this would
             // find nothing to read.
             stream.SetPosition(0);
             t.AddFromStream(stream, n[2]);
         }},
    };
    for (const Case& c : cases) {
        ProbeTree t;
        t.SetNodeDataSize(sizeof(void*));
        const auto nodes = BuildOutline(t, "A(a)B");
        // Building the outline changes the tree too and may already have raised the counter, so it
        // is cleared to let only the tested change count.
        t.cacheStops = 0;
        c.change(t, nodes);
        EXPECT_GT(t.cacheStops, 0) << c.name;
        EXPECT_TRUE(TreeInvariantsHold(t)) << c.name;
    }
}

TEST_F(NodeStoreTest, FreeNodeErrorsWaitUntilTheWholeSubtreeIsGone) {
    BuildOutline(tree, "A(abc)B");
    tree.GetFirst();
    tree.FullExpand();
    int calls = 0;
    // Throws for each node freed. The deletion still has to run through A, a, b and c, which makes
    // four calls, and only then let an exception out; stopping at the first would leave the
    // subtree half removed.
    tree.OnFreeNode = [&](TBaseVTree&, PVNode) {
        ++calls;
        throw cl::Exception(u"handler failed");
    };
    EXPECT_THROW(tree.DeleteNode(tree.RootNode()->FirstChild), cl::Exception);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(OutlineOf(tree), "B");
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(NodeStoreTest, HiddenChildrenKeepTheFlagWhenAVisibleSiblingMovesAway) {
    const auto nodes = BuildOutline(tree, "P(ab)Q");
    // With b hidden, a is the only visible child of P. Once a has moved away, the flag on P must
    // be worked out again from the children that remain, and it becomes true without any change to
    // b.
    tree.SetVisible(nodes[2], false);
    tree.MoveTo(nodes[1], nodes[3], amAddChildLast, false);
    EXPECT_TRUE(nodes[0]->States.Contains(vsAllChildrenHidden));
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(NodeStoreTest, TreeOfNodeAndNormalizeRect) {
    const auto nodes = BuildOutline(tree, "A(a)");
    EXPECT_EQ(TreeOfNode(nodes[1]), &tree);
    // A zeroed node belongs to no tree, and its chain of parents leads nowhere, so the answer is
    // null. A null node is a caller's mistake instead and fails the assertion.
    TVNode loose{};
    EXPECT_EQ(TreeOfNode(&loose), nullptr);
    EXPECT_THROW(TreeOfNode(nullptr), cl::EAssertionFailed);
    // Each axis is put in order by itself: 10 and 1 swap, 20 and 2 swap. A rectangle already in
    // order comes back unchanged.
    EXPECT_EQ(NormalizeRect(TRect{10, 20, 1, 2}), (TRect{1, 2, 10, 20}));
    EXPECT_EQ(NormalizeRect(TRect{1, 2, 10, 20}), (TRect{1, 2, 10, 20}));
}

} // namespace

namespace {

// Reads the pointer slot at the start of a node's data as a number; a node whose data was never
// filled gives 0. Valid only where the data size leaves room for a pointer.
std::uintptr_t DataOf(TBaseVTree& tree, PVNode node) {
    return reinterpret_cast<std::uintptr_t>(*static_cast<void**>(tree.GetNodeData(node)));
}

} // namespace

// A count set at once makes the nodes in blocks of many: grown past a block
// and shrunk, the nodes that stay keep their data and new ones start empty,
// however the nodes of a block go.
TEST_F(NodeStoreTest, ARootCountGrownAndShrunkKeepsTheDataOfTheNodesThatStay) {
    constexpr std::uint32_t block = NodeBlock::kMaxRecords;
    // Two full blocks and seven more nodes, so the list can't fit in two blocks. The nodes are
    // then numbered from 1, which keeps 0 free to mean empty.
    tree.SetRootNodeCount(2 * block + 7);
    std::uintptr_t number = 0;
    for (PVNode node = tree.RootNode()->FirstChild; node != nullptr; node = node->NextSibling) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(tree.GetNodeData(node)) % alignof(void*), 0u);
        *static_cast<void**>(tree.GetNodeData(node)) = reinterpret_cast<void*>(++number);
    }
    const struct {
        std::uint32_t count;
        std::uint32_t kept; // the first this many nodes hold their numbers
    } steps[] = {{block + 3, block + 3}, {block - 1, block - 1}, {5, 5}, {3 * block, 5}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.count);
        tree.SetRootNodeCount(step.count);
        ASSERT_EQ(tree.RootNodeCount(), step.count);
        std::uint32_t index = 0;
        for (PVNode node = tree.RootNode()->FirstChild; node != nullptr; node = node->NextSibling, ++index)
            ASSERT_EQ(DataOf(tree, node), index < step.kept ? index + 1 : 0u) << index;
        EXPECT_EQ(index, step.count);
        EXPECT_TRUE(TreeInvariantsHold(tree));
    }
    // Nodes deleted one by one from the blocks' middles leave the others whole.
    tree.DeleteNode(tree.RootNode()->FirstChild->NextSibling);
    tree.DeleteNode(tree.RootNode()->LastChild->PrevSibling);
    tree.SetRootNodeCount(4);
    std::vector<std::uintptr_t> left;
    for (PVNode node = tree.RootNode()->FirstChild; node != nullptr; node = node->NextSibling)
        left.push_back(DataOf(tree, node));
    EXPECT_EQ(left, (std::vector<std::uintptr_t>{1, 3, 4, 5}));
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST(NodeCountsTest, CountsLeftToTheEndOfAnUpdateAreThereWhenAskedAndWhenItEnds) {
    // A chain and a few siblings made, moved and deleted inside one update:
    // what asks for the counts inside it gets them exact, and the update's
    // end leaves every total as a walk of the tree counts it.
    ProbeTree tree;
    tree.BeginUpdate();
    PVNode top = tree.AddChild(nullptr);
    PVNode node = top;
    // Each new node becomes the parent of the next, so the chain holds 201 nodes including top,
    // and the zero-based index of sibling below is 201.
    for (int i = 0; i < 200; ++i) node = tree.AddChild(node);
    PVNode sibling = tree.AddChild(nullptr);
    EXPECT_EQ(tree.AbsoluteIndex(sibling), 201u);
    tree.AddChild(sibling);
    // Takes the deepest node off the chain and puts it behind sibling, leaving 200 nodes before
    // sibling.
    tree.MoveTo(node, sibling, amAddChildFirst, false);
    EXPECT_EQ(tree.AbsoluteIndex(sibling), 200u);
    // Cuts the chain below its second node, which removes 198 nodes. Five remain: top, its child,
    // sibling, the moved node and the child added to sibling.
    tree.DeleteNode(top->FirstChild->FirstChild);
    EXPECT_EQ(tree.TotalCount(), 5u);
    tree.AddChild(top);
    tree.EndUpdate();
    // These fields are read directly, so they must already be right once the update has ended. The
    // root's 7 is the six remaining nodes plus itself; top's 3 is itself and its two children.
    EXPECT_EQ(tree.RootNode()->TotalCount, 7u);
    EXPECT_EQ(top->TotalCount, 3u);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

namespace {

// The allocator must answer "no memory" for this test: under the address or
// thread sanitizer an allocation beyond its limit ends the process instead,
// so the case runs where the platform's allocator answers (the Windows build).
TEST(NodeAllocationTest, AFirstFillWhoseRecordsCannotBeHadLeavesTheNodeAsItWas) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer ends the process on an allocation beyond its limit";
#else
    ProbeTree tree;
    // A data size answered anew for every record: the nodes of the fixture
    // are small, the fill that follows asks for records of 2 GB each.
    int dataSize = -1;
    tree.OnGetNodeDataSize = [&dataSize](TBaseVTree&, int& size) { size = dataSize; };
    PVNode parent = tree.AddChild(nullptr);
    tree.SetChildCount(parent, 2);
    // Hiding both children sets the flag on the parent. New children would be visible and clear
    // it, so a fill that touched the flags before getting its memory would be caught by the
    // comparison below.
    tree.SetVisible(parent->FirstChild, false);
    tree.SetVisible(parent->LastChild, false);
    ASSERT_TRUE(parent->States.Contains(vsAllChildrenHidden));
    const TVNodeStates before = parent->States;
    // Just under the largest int, so the size itself is still a valid answer from the handler. The
    // count of 4000000000 also fits in 32 bits, which leaves the allocation as the step that
    // fails.
    dataSize = 0x7FFFFFF0;
    EXPECT_THROW(tree.SetChildCount(parent, 4000000000u), std::bad_alloc);
    EXPECT_EQ(parent->States, before);
    EXPECT_EQ(parent->ChildCount, 2u);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    // The handler refers to dataSize, which is declared after tree and so is destroyed before it.
    tree.ForgetHandlers();
#endif
}

} // namespace
