// Faults of the model core found in review, each shown by the case that used
// to go wrong: a sort whose compare handler raises, a header load that fails
// part-way, a node-freeing handler that deletes another node.
#include "TreeInvariants.h"

#include "classlib/io/MemoryStream.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/core/VTreeError.h"
#include "treeview/core/VTreeHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <pthread.h>

using namespace tv;

namespace {

TEST(ModelMendsTest, ARaisingCompareHandlerLeavesTheSiblingChainWhole) {
    ProbeTree tree;
    tree.SetRootNodeCount(10);
    int comparisons = 0;
    tree.OnCompareNodes = [&](TBaseVTree&, PVNode a, PVNode b, TColumnIndex, int& result) {
        if (++comparisons == 5) throw std::runtime_error("compare failed");
        result = static_cast<int>(NodeIndex(b)) - static_cast<int>(NodeIndex(a));
    };
    EXPECT_THROW(tree.Sort(nullptr, NoColumn, sdAscending, false), std::runtime_error);
    int forward = 0;
    for (PVNode run = tree.GetFirstChild(nullptr); run != nullptr; run = run->NextSibling) ++forward;
    EXPECT_EQ(forward, 10);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    tree.ForgetHandlers();
}

TEST(ModelMendsTest, ACompareHandlerCannotChangeTheTreeItSorts) {
    // While the merge runs the sibling links are in flux: a node made,
    // freed or moved from the handler would be linked into (or leave behind)
    // a chain that the sort then rebuilds from stale pointers.
    struct Case {
        const char* name;
        std::function<void(ProbeTree&, const std::vector<PVNode>&)> change;
    };
    const Case cases[] = {
        {"adding a child to the sorted list", [](ProbeTree& t, auto&) { t.AddChild(nullptr); }},
        {"inserting a sibling", [](ProbeTree& t, auto& n) { t.InsertNode(n[3], amInsertBefore); }},
        {"growing the child count", [](ProbeTree& t, auto&) { t.SetRootNodeCount(12); }},
        {"deleting a sibling", [](ProbeTree& t, auto& n) { t.DeleteNode(n[2]); }},
        {"deleting the sorted list", [](ProbeTree& t, auto&) { t.DeleteChildren(t.RootNode()); }},
        {"clearing the tree", [](ProbeTree& t, auto&) { t.Clear(); }},
        {"moving a sibling under another", [](ProbeTree& t, auto& n) { t.MoveTo(n[1], n[5], amAddChildLast, false); }},
        {"moving a sibling to the front", [](ProbeTree& t, auto& n) { t.MoveTo(n[6], n[0], amInsertBefore, false); }},
        {"copying a sibling beside itself", [](ProbeTree& t, auto& n) { t.CopyTo(n[4], n[4], amInsertAfter, false); }},
        {"sorting the list again", [](ProbeTree& t, auto&) { t.Sort(nullptr, NoColumn, sdDescending, false); }},
    };
    for (const Case& c : cases) {
        ProbeTree tree;
        tree.SetNodeDataSize(sizeof(void*));
        const std::vector<PVNode> nodes = BuildOutline(tree, "hgfedcba");
        bool changed = false;
        tree.OnCompareNodes = [&](TBaseVTree&, PVNode a, PVNode b, TColumnIndex, int& result) {
            if (!changed) {
                changed = true;
                c.change(tree, nodes);
            }
            result = NameOf(tree, a) - NameOf(tree, b);
        };
        EXPECT_THROW(tree.Sort(nullptr, NoColumn, sdAscending, false), cl::EAssertionFailed) << c.name;
        EXPECT_EQ(OutlineOf(tree), "hgfedcba") << c.name;
        EXPECT_TRUE(TreeInvariantsHold(tree)) << c.name;
        // The refusal ends with the sort: the same change is taken afterwards.
        tree.OnCompareNodes = nullptr;
        EXPECT_NO_THROW(c.change(tree, nodes)) << c.name;
        EXPECT_TRUE(TreeInvariantsHold(tree)) << c.name;
        tree.ForgetHandlers();
    }
}

TEST(ModelMendsTest, ACompareHandlerCannotChangeWhatTheCountsAreMadeOf) {
    // The visible count and the heights are summed over the sibling list the
    // sort has in pieces: a node expanded, collapsed, hidden or resized from
    // the handler would be counted against a list that is not there, and a
    // stream written from it would not read back.
    struct Case {
        const char* name;
        std::function<void(ProbeTree&, PVNode)> change; // on c, expanded before the sort
    };
    const Case cases[] = {
        {"collapsing a node", [](ProbeTree& t, PVNode c) { t.ToggleNode(c); }},
        {"expanding a node", [](ProbeTree& t, PVNode c) { t.ToggleNode(c->NextSibling); }},
        {"hiding a node", [](ProbeTree& t, PVNode c) { t.SetVisible(c, false); }},
        {"changing a row height", [](ProbeTree& t, PVNode c) { t.SetNodeHeight(c, 40); }},
        {"saving the tree",
         [](ProbeTree& t, PVNode) {
             cl::MemoryStream stream;
             t.SaveToStream(stream);
         }},
    };
    for (const Case& c : cases) {
        ProbeTree tree;
        tree.SetNodeDataSize(sizeof(void*));
        const std::vector<PVNode> nodes = BuildOutline(tree, "c(xy)b(z)a");
        PVNode first = nodes[0];
        tree.SetExpanded(first, true);
        bool changed = false;
        tree.OnCompareNodes = [&](TBaseVTree&, PVNode a, PVNode b, TColumnIndex, int& result) {
            if (!changed) {
                changed = true;
                c.change(tree, first);
            }
            result = NameOf(tree, a) - NameOf(tree, b);
        };
        EXPECT_THROW(tree.Sort(nullptr, NoColumn, sdAscending, false), cl::EAssertionFailed) << c.name;
        EXPECT_EQ(OutlineOf(tree), "c(xy)b(z)a") << c.name;
        EXPECT_EQ(tree.VisibleCount(), 5u) << c.name;
        EXPECT_TRUE(TreeInvariantsHold(tree)) << c.name;
        tree.OnCompareNodes = nullptr;
        EXPECT_NO_THROW(c.change(tree, first)) << c.name;
        EXPECT_TRUE(TreeInvariantsHold(tree)) << c.name;
        tree.ForgetHandlers();
    }
}

TEST(ModelMendsTest, AHeaderLoadThatFailsPartWayKeepsTheColumns) {
    ProbeTree source;
    source.Header().Columns().Add();
    cl::MemoryStream stream;
    source.Header().SaveToStream(stream);
    // Cut the stream inside the font name, after the columns were read.
    const cl::astring bytes = stream.Bytes();
    cl::MemoryStream truncated(cl::astring_view(bytes).substr(0, bytes.size() - 30));

    ProbeTree tree;
    for (int i = 0; i < 3; ++i) tree.Header().Columns().Add();
    tree.Header().SetMainColumn(2);
    EXPECT_ANY_THROW(tree.Header().LoadFromStream(truncated));
    EXPECT_EQ(tree.Header().Columns().Count(), 3);
    EXPECT_EQ(tree.Header().MainColumn(), 2);
    PVNode node = tree.AddChild(nullptr);
    EXPECT_NO_THROW(tree.SetSelected(node, true));
    EXPECT_NO_THROW(tree.SetFocusedNode(node));
    EXPECT_NO_THROW(tree.GetDisplayRect(node, tree.Header().MainColumn(), true));
}

TEST(ModelMendsTest, DeletingFromAFreeHandlerIsRefusedAndTheClearCompletes) {
    ProbeTree tree;
    tree.SetNodeDataSize(sizeof(void*));
    const std::vector<PVNode> nodes = BuildOutline(tree, "A(ab)BC(c)");
    PVNode victim = nodes[4];
    int attempts = 0;
    tree.OnFreeNode = [&](TBaseVTree& sender, PVNode node) {
        if (node == nodes[0]) {
            ++attempts;
            sender.DeleteNode(victim);
        }
    };
    EXPECT_ANY_THROW(tree.Clear());
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(tree.RootNodeCount(), 0u);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    tree.ForgetHandlers();
}

} // namespace

namespace {

PVNode BuildChain(TBaseVTree& tree, int levels) {
    PVNode run = nullptr;
    tree.BeginUpdate();
    for (int i = 0; i < levels; ++i) run = tree.AddChild(run);
    tree.EndUpdate();
    return run;
}

int LevelsOf(TBaseVTree& tree) {
    int levels = 0;
    for (PVNode run = tree.GetFirstNoInit(); run != nullptr; run = run->FirstChild) ++levels;
    return levels;
}

TEST(ModelMendsTest, WhatTheTreeWritesAtAnyDepthItReadsBack) {
    for (int levels : {1, 2, 999, 1000}) {
        ProbeTree source;
        BuildChain(source, levels);
        cl::MemoryStream stream;
        source.SaveToStream(stream);
        stream.SetPosition(0);
        ProbeTree target;
        ASSERT_NO_THROW(target.LoadFromStream(stream)) << levels << " levels";
        EXPECT_EQ(LevelsOf(target), levels);
        EXPECT_TRUE(TreeInvariantsHold(target));
    }
}

TEST(ModelMendsTest, ATreeTooDeepToReadBackIsNeitherWrittenNorTransferred) {
    ProbeTree source;
    BuildChain(source, 1001);
    cl::MemoryStream stream;
    EXPECT_THROW(source.SaveToStream(stream), EVTreeError);
    EXPECT_EQ(stream.Size(), 0);

    ProbeTree target;
    PVNode top = source.GetFirstNoInit();
    EXPECT_THROW(source.MoveTo(top, target, amAddChildLast, false), EVTreeError);
    EXPECT_EQ(LevelsOf(source), 1001);
    EXPECT_EQ(target.RootNodeCount(), 0u);
    EXPECT_THROW(source.CopyTo(top, target, amAddChildLast, false), EVTreeError);
    EXPECT_EQ(target.RootNodeCount(), 0u);
    EXPECT_TRUE(TreeInvariantsHold(source));
    EXPECT_TRUE(TreeInvariantsHold(target));
}

TEST(ModelMendsTest, NodesMadeWhileSavingAreHeldToTheDepthTheReaderTakes) {
    // The nodes come into being only as the save initialises them; a tree
    // with 0 levels to spare grows without end. Whatever is written reads
    // back, and what could not is refused before a byte is written.
    constexpr int Endless = 0;
    struct Case {
        int levels;
        bool written;
    };
    for (const Case c : {Case{1000, true}, Case{1001, false}, Case{Endless, false}}) {
        ProbeTree source;
        source.TreeOptions().SetMiscOptions(source.TreeOptions().MiscOptions() + TVTMiscOptions{toInitOnSave});
        source.OnInitNode = [&c](TBaseVTree& sender, PVNode, PVNode node, TVNodeInitStates& states) {
            if (c.levels == Endless || static_cast<int>(sender.GetNodeLevel(node)) + 1 < c.levels)
                states.Include(ivsHasChildren);
        };
        source.OnInitChildren = [](TBaseVTree&, PVNode, std::uint32_t& count) { count = 1; };
        source.SetRootNodeCount(1);
        cl::MemoryStream stream;
        if (!c.written) {
            EXPECT_THROW(source.SaveToStream(stream), EVTreeError) << c.levels << " levels";
            EXPECT_EQ(stream.Size(), 0) << c.levels << " levels";
            ProbeTree target;
            EXPECT_THROW(source.CopyTo(source.GetFirstNoInit(), target, amAddChildLast, false), EVTreeError);
            EXPECT_EQ(target.RootNodeCount(), 0u);
            continue;
        }
        source.SaveToStream(stream);
        stream.SetPosition(0);
        ProbeTree target;
        ASSERT_NO_THROW(target.LoadFromStream(stream)) << c.levels << " levels";
        EXPECT_EQ(LevelsOf(target), c.levels);
        EXPECT_TRUE(TreeInvariantsHold(target));
    }
}

// Runs work on a thread with a 1 MB stack, as the program's own threads have.
void RunOnSmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 1024 * 1024);
    pthread_t thread;
    auto body = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, body, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// A chain of nodes, each the only child of the one before, made from the
// bottom up: each new node is made at the top level and the chain so far
// moved under it, so no step walks the levels above it. Answers the top.
PVNode BuildDeepChain(TBaseVTree& tree, int levels) {
    tree.BeginUpdate();
    PVNode top = tree.AddChild(nullptr);
    for (int i = 1; i < levels; ++i) {
        PVNode above = tree.InsertNode(top, amInsertBefore);
        tree.MoveTo(top, above, amAddChildLast, false);
        top = above;
    }
    tree.EndUpdate();
    return top;
}

PVNode DeepestOf(PVNode node) {
    while (node->FirstChild != nullptr) node = node->FirstChild;
    return node;
}

TEST(ModelMendsTest, WalksOverEveryLevelOfADeepChainRunOnASmallStack) {
    // Each of these walks once called itself for every level: 100,000 levels
    // overran a stack of 1 MB. The steps share one chain, which takes long to
    // make; each shows that it got to the bottom.
    constexpr std::uint32_t Levels = 100000;
    ProbeTree tree;
    PVNode top = BuildDeepChain(tree, static_cast<int>(Levels));
    PVNode bottom = DeepestOf(top);
    for (PVNode run = top; run != nullptr; run = run->FirstChild) run->CheckType = ctTriStateCheckBox;
    tree.OnInitChildren = [](TBaseVTree&, PVNode, std::uint32_t& count) { count = 1; };
    std::vector<PVNode> initialised;
    PVNode lastLeaf = nullptr;
    struct Step {
        const char* name;
        std::function<void()> walk;
        std::function<bool()> reachedBottom;
    };
    const Step steps[] = {
        {"checking the deepest box", [&] { tree.SetCheckState(bottom, csCheckedNormal); },
         [&] { return top->CheckState == csCheckedNormal; }},
        {"unchecking the top box", [&] { tree.SetCheckState(top, csUncheckedNormal); },
         [&] { return bottom->CheckState == csUncheckedNormal; }},
        {"initialising again",
         [&] {
             tree.OnInitNode = [&](TBaseVTree&, PVNode, PVNode node, TVNodeInitStates&) {
                 initialised.push_back(node);
             };
             tree.ReinitNode(top, true);
             tree.OnInitNode = nullptr;
         },
         [&] { return initialised.size() == Levels && initialised.back() == bottom; }},
        {"counting every node, children on demand made",
         [&] {
             bottom->States.Include(vsHasChildren);
             EXPECT_EQ(tree.TotalCount(), Levels + 1);
         },
         [&] { return bottom->ChildCount == 1; }},
        {"validating every node, children on demand made",
         [&] {
             bottom = bottom->FirstChild;
             bottom->States.Include(vsHasChildren);
             tree.ValidateNode(nullptr, true);
         },
         [&] { return bottom->ChildCount == 1 && bottom->FirstChild->States.Contains(vsInitialized); }},
        {"sorting every child list",
         [&] {
             // Two leaves in the wrong order at the bottom.
             bottom = bottom->FirstChild;
             PVNode first = tree.AddChild(bottom);
             lastLeaf = tree.AddChild(bottom);
             tree.OnCompareNodes = [first](TBaseVTree&, PVNode a, PVNode, TColumnIndex, int& result) {
                 result = a == first ? 1 : -1;
             };
             tree.SortTree(NoColumn, sdAscending, true);
         },
         [&] { return bottom->FirstChild == lastLeaf; }},
    };
    for (const Step& step : steps) {
        RunOnSmallStack(step.walk);
        EXPECT_TRUE(step.reachedBottom()) << step.name;
        EXPECT_TRUE(TreeInvariantsHold(tree)) << step.name;
    }
    tree.ForgetHandlers();
}

TEST(ModelMendsTest, DeepChainsClearAndDieWithoutOneCallPerLevel) {
    constexpr int Levels = 10000;
    for (bool destroy : {false, true}) {
        auto tree = std::make_unique<ProbeTree>();
        int freed = 0;
        tree->OnFreeNode = [&](TBaseVTree&, PVNode) { ++freed; };
        BuildChain(*tree, Levels);
        // Initialised nodes are announced when they are freed.
        for (PVNode run = tree->GetFirst(); run != nullptr; run = tree->GetNext(run)) {}
        RunOnSmallStack([&] {
            if (destroy)
                tree.reset();
            else
                tree->Clear();
        });
        if (tree) {
            EXPECT_EQ(freed, Levels);
            EXPECT_EQ(tree->RootNodeCount(), 0u);
            EXPECT_TRUE(TreeInvariantsHold(*tree));
            tree->ForgetHandlers();
        }
    }
}

} // namespace
