/*
 * Makes random trees with a known number of visible rows, lists those rows from the node links,
 * finds the row at a given position, and waits for the cache worker. A test can build a tree, let
 * the worker settle, and compare the tree's own answers with the listed rows.
 */
#include "TreeRows.h"

#include "treeview/core/VTWorkerThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace tv;

void BuildVisibleRows(TBaseVTree& tree, std::uint32_t visibleRows, std::mt19937& random) {
    tree.BeginUpdate();
    std::uint32_t shown = 0;
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> height(12, 30);
    while (shown < visibleRows) {
        PVNode top = tree.AddChild(nullptr);
        ++shown;
        if (kind(random) == 0) tree.SetNodeHeight(top, static_cast<std::uint32_t>(height(random)));
        // Caps the shown children so the total is met exactly: with 10 rows wanted and 8 shown, an
        // expanded parent gets 2 children rather than 4.
        const std::uint32_t left = visibleRows - shown;
        switch (kind(random)) {
        case 0: { // an expanded parent with a hidden child and a deeper level
            const std::uint32_t children = std::min<std::uint32_t>(left, 4);
            for (std::uint32_t i = 0; i < children; ++i) {
                PVNode child = tree.AddChild(top);
                if (i == 1) tree.SetNodeHeight(child, static_cast<std::uint32_t>(height(random)));
            }
            tree.SetVisible(tree.AddChild(top), false);
            // With no rows left the parent has only its hidden child and stays collapsed.
            if (children > 0) tree.SetExpanded(top, true);
            shown += children;
            break;
        }
        case 1: // a collapsed subtree: no rows
            tree.AddChild(tree.AddChild(top));
            break;
        case 2: // a hidden top-level node with children
            tree.SetVisible(tree.AddChild(nullptr), false);
            break;
        default:
            break;
        }
    }
    tree.EndUpdate();
}

std::vector<VisibleRow> WalkVisibleRows(const TBaseVTree& tree) {
    std::vector<VisibleRow> rows;
    std::int64_t top = 0;
    std::vector<PVNode> pending;
    const auto pushChildren = [&pending](PVNode parent) {
        const std::size_t first = pending.size();
        for (PVNode child = parent->FirstChild; child != nullptr; child = child->NextSibling) pending.push_back(child);
        // Only the newly pushed children are reversed, so the first child is popped next and its
        // subtree comes before its siblings. With x waiting, children a and b leave the stack as
        // x, b, a.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
    };
    pushChildren(tree.RootNode());
    while (!pending.empty()) {
        PVNode node = pending.back();
        pending.pop_back();
        if (!node->States.Contains(vsVisible)) continue;
        rows.push_back({node, top, node->NodeHeight});
        top += node->NodeHeight;
        if (node->States.Contains(vsExpanded)) pushChildren(node);
    }
    return rows;
}

const VisibleRow* RowAt(const std::vector<VisibleRow>& rows, std::int64_t y) {
    const auto after = std::upper_bound(rows.begin(), rows.end(), y,
                                        [](std::int64_t value, const VisibleRow& row) { return value < row.Top; });
    // The row before the first one that starts below y is the only candidate. With tops 0, 20 and
    // 38, y = 20 gives the second row. A negative y or an empty list gives nullptr here, a y past
    // the last row on the return below.
    if (after == rows.begin()) return nullptr;
    const VisibleRow& row = *(after - 1);
    return y < row.Top + row.Height ? &row : nullptr;
}

void SettleCache(TBaseVTree& tree) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        tree.DispatchTreeStates();
        TWorkerThread* worker = TWorkerThread::Instance();
        if (worker == nullptr) return;
        // Queue first: a tree taken off the queue is already in the worker's hand.
        if (!worker->IsQueued(tree) && worker->CurrentTree() != &tree && !tree.TreeStates().Contains(tsValidating))
            return;
        // The failure is not fatal: the calling test goes on with the tree as it is.
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the worker did not finish with the tree";
            return;
        }
        std::this_thread::yield();
    }
}
