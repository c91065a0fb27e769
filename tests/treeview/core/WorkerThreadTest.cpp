// The background worker that builds position caches: structural changes
// while builds run, trees that die during a build, the thread's life with the
// trees, a failing build, and what the worker must leave to the tree's thread.
#include "TreeInvariants.h"
#include "TreeRows.h"

#include "treeview/core/VTWorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace tv;

namespace {

// Records whether a build is running whenever the tree is about to change
// its structure.
class WatchedTree : public ProbeTree {
public:
    ~WatchedTree() override { EndCacheWork(); }

    std::atomic<bool> building{false};
    int changesDuringBuild = 0;
    std::atomic<int> builds{0};

    bool BuildPositionCache() override {
        building = true;
        ++builds;
        const bool result = ProbeTree::BuildPositionCache();
        building = false;
        return result;
    }

protected:
    void StopCacheValidation() override {
        ProbeTree::StopCacheValidation();
        if (building) ++changesDuringBuild;
    }
};

void ExpectCacheMatchesRows(const TBaseVTree& tree) {
    const std::vector<VisibleRow> rows = WalkVisibleRows(tree);
    const TCache& cache = tree.PositionCache();
    ASSERT_EQ(cache.size(), (rows.size() + 1999) / 2000);
    for (std::size_t k = 0; k < cache.size(); ++k) {
        EXPECT_EQ(cache[k].Node, rows[2000 * k].Node) << "entry " << k;
        EXPECT_EQ(cache[k].AbsoluteTop, rows[2000 * k].Top) << "entry " << k;
    }
}

// Under Wine every hand-over between the threads is a cross-thread window
// message through the server, some 15 ms each; the full count runs natively.
#ifdef _WIN32
constexpr int StressSteps = 1000;
#else
constexpr int StressSteps = 10000;
#endif

TEST(WorkerThreadTest, StructuralChangesWhileBuildsRunLeaveAnExactCache) {
    std::mt19937 random(2024);
    WatchedTree tree;
    tree.HandleNeeded();
    BuildVisibleRows(tree, 8000, random);
    std::vector<PVNode> nodes;
    for (PVNode node = tree.GetFirst(); node != nullptr; node = tree.GetNext(node)) nodes.push_back(node);
    std::uniform_int_distribution<int> operation(0, 9);
    for (int step = 0; step < StressSteps; ++step) {
        std::uniform_int_distribution<std::size_t> pick(0, nodes.size() - 1);
        const std::size_t index = pick(random);
        PVNode node = nodes[index];
        switch (operation(random)) {
        case 0:
        case 1:
            nodes.push_back(tree.InsertNode(node, amInsertAfter));
            break;
        case 2:
        case 3: {
            PVNode target = nodes[pick(random)];
            if (target != node && !tree.HasAsParent(target, node)) tree.MoveTo(node, target, amInsertBefore, false);
            break;
        }
        case 4:
        case 5:
            if (node->ChildCount == 0) {
                tree.DeleteNode(node);
                nodes[index] = nodes.back();
                nodes.pop_back();
            }
            break;
        case 6:
        case 7:
            nodes.push_back(tree.AddChild(node));
            tree.ToggleNode(node);
            break;
        case 8:
            tree.SetVisible(node, !tree.IsVisible(node));
            break;
        default:
            tree.SetNodeHeight(node, 10 + step % 20);
            break;
        }
        if (step % 50 == 0) tree.DispatchTreeStates();
    }
    SettleCache(tree);
    EXPECT_EQ(tree.changesDuringBuild, 0);
    EXPECT_GT(tree.builds.load(), 0);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    ASSERT_GT(tree.VisibleCount(), 2000u);
    ASSERT_TRUE(tree.TreeStates().Contains(tsUseCache));
    ExpectCacheMatchesRows(tree);
}

TEST(WorkerThreadTest, ATreeDestroyedDuringItsBuildWaitsForTheWorker) {
    for (int round = 0; round < 5; ++round) {
        std::mt19937 random(round);
        auto tree = std::make_unique<WatchedTree>();
        tree->HandleNeeded();
        BuildVisibleRows(*tree, 150000, random);
        // The end of the update queued a build; let it get going.
        while (tree->builds.load() == 0) {
            tree->DispatchTreeStates();
            std::this_thread::yield();
        }
        tree.reset();
    }
}

// A tree whose building step uses a part of its own class once the base
// class's build returns: a list the destructor frees before the base
// classes' destructors run.
class OwnPartTree : public ProbeTree {
public:
    ~OwnPartTree() override { EndCacheWork(); }

    bool BuildPositionCache() override {
        started = true;
        const bool built = ProbeTree::BuildPositionCache();
        steps.push_back(built ? 1 : 0);
        return built;
    }

    std::atomic<bool> started{false};
    std::vector<int> steps;
};

TEST(WorkerThreadTest, ATreeDestroyedDuringItsBuildLetsTheWorkerGoBeforeItsOwnPartsGo) {
    // The worker is inside the tree's own building step when the tree goes.
    // A worker that came back to the tree's own parts after they went shows
    // under the sanitizers as freed memory written or a race with the
    // destructor.
    for (int round = 0; round < 5; ++round) {
        std::mt19937 random(round);
        auto tree = std::make_unique<OwnPartTree>();
        tree->HandleNeeded();
        BuildVisibleRows(*tree, 150000, random);
        while (!tree->started.load()) {
            tree->DispatchTreeStates();
            std::this_thread::yield();
        }
        tree.reset();
    }
}

TEST(WorkerThreadTest, AfterTheCacheWorkEndsNoChangeQueuesTheTreeAgain) {
    std::mt19937 random(9);
    WatchedTree tree;
    tree.HandleNeeded();
    BuildVisibleRows(tree, 4001, random);
    tree.EndCacheWork();
    EXPECT_NE(TWorkerThread::Instance()->CurrentTree(), &tree);
    const int builds = tree.builds.load();
    tree.SetRootNodeCount(tree.RootNodeCount() + 3000);
    tree.ToggleNode(tree.GetFirst());
    EXPECT_FALSE(TWorkerThread::Instance()->IsQueued(tree));
    EXPECT_EQ(TWorkerThread::Instance()->CurrentTree(), nullptr);
    EXPECT_EQ(tree.builds.load(), builds);
}

TEST(WorkerThreadTest, TheLastTreeStopsTheThreadAndANewTreeStartsIt) {
    {
        ProbeTree first;
        ProbeTree second;
        EXPECT_NE(TWorkerThread::Instance(), nullptr);
    }
    EXPECT_EQ(TWorkerThread::Instance(), nullptr);
    std::mt19937 random(5);
    ProbeTree again;
    ASSERT_NE(TWorkerThread::Instance(), nullptr);
    again.HandleNeeded();
    BuildVisibleRows(again, 4001, random);
    SettleCache(again);
    EXPECT_TRUE(again.TreeStates().Contains(tsUseCache));
    ExpectCacheMatchesRows(again);
}

// A build that fails half-way.
class FailingTree : public ProbeTree {
public:
    // The cache worker lets go before this class's part of the tree goes.
    ~FailingTree() override { EndCacheWork(); }
    bool BuildPositionCache() override {
        ProbeTree::BuildPositionCache();
        throw std::runtime_error("build failed");
    }
};

TEST(WorkerThreadTest, AFailedBuildLeavesNoCacheAndLookupsWalk) {
    std::mt19937 random(11);
    FailingTree tree;
    tree.HandleNeeded();
    BuildVisibleRows(tree, 5000, random);
    SettleCache(tree);
    EXPECT_FALSE(tree.TreeStates().Contains(tsUseCache));
    EXPECT_FALSE(tree.TreeStates().Contains(tsValidating));
    EXPECT_TRUE(tree.PositionCache().empty());
    const std::vector<VisibleRow> rows = WalkVisibleRows(tree);
    int top = 0;
    EXPECT_EQ(tree.GetNodeAt(0, static_cast<int>(rows[4321].Top), false, top), rows[4321].Node);
}

TEST(WorkerThreadTest, MeasuredHeightsAndScrollBarsStayOnTheTreesThread) {
    const std::thread::id own = std::this_thread::get_id();
    std::atomic<int> foreignMeasures{0};
    std::atomic<int> foreignScrollBars{0};
    std::mt19937 random(13);
    ProbeTree tree;
    tree.OnMeasureItem = [&](TBaseVTree&, PVNode, int& height) {
        if (std::this_thread::get_id() != own) ++foreignMeasures;
        height = 20;
    };
    tree.OnShowScrollbar = [&](TBaseVTree&, TVTScrollBar, bool) {
        if (std::this_thread::get_id() != own) ++foreignScrollBars;
    };
    tree.HandleNeeded();
    BuildVisibleRows(tree, 4500, random);
    tree.TreeOptions().SetMiscOptions(tree.TreeOptions().MiscOptions() + TVTMiscOptions{toVariableNodeHeight});
    tree.SetNodeHeight(tree.GetFirst(), 25);
    SettleCache(tree);
    EXPECT_TRUE(tree.TreeStates().Contains(tsUseCache));
    EXPECT_EQ(foreignMeasures.load(), 0);
    EXPECT_EQ(foreignScrollBars.load(), 0);
    tree.ForgetHandlers();
}

TEST(WorkerThreadTest, ManyChangesInOneUpdateQueueOneBuild) {
    std::mt19937 random(17);
    WatchedTree tree;
    tree.HandleNeeded();
    BuildVisibleRows(tree, 3000, random);
    SettleCache(tree);
    const int before = tree.builds.load();
    tree.BeginUpdate();
    for (int i = 0; i < 200; ++i) tree.AddChild(nullptr);
    tree.EndUpdate();
    SettleCache(tree);
    EXPECT_EQ(tree.builds.load(), before + 1);
    EXPECT_TRUE(tree.TreeStates().Contains(tsUseCache));
}

// Two trees queued before the worker wakes are both built on the one signal
// (the thread wakes itself again for the rest of the queue), and a tree
// queued twice waits in the queue once: it is built once.
TEST(WorkerThreadTest, TreesQueuedBackToBackAreEachBuiltOnce) {
    std::mt19937 random(19);
    WatchedTree first;
    WatchedTree second;
    for (WatchedTree* tree : {&first, &second}) {
        tree->HandleNeeded();
        BuildVisibleRows(*tree, 3000, random);
        SettleCache(*tree);
    }
    const int firstBefore = first.builds.load();
    const int secondBefore = second.builds.load();
    TWorkerThread& worker = *TWorkerThread::Instance();
    worker.AddTree(first);
    worker.AddTree(second);
    worker.AddTree(first);
    worker.Signal();
    SettleCache(first);
    SettleCache(second);
    EXPECT_EQ(first.builds.load(), firstBefore + 1);
    EXPECT_EQ(second.builds.load(), secondBefore + 1);
    for (WatchedTree* tree : {&first, &second}) {
        EXPECT_TRUE(tree->TreeStates().Contains(tsUseCache));
        ExpectCacheMatchesRows(*tree);
    }
}

} // namespace
