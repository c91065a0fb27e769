// The random driver over a fixed set of seeds: every seed ends with the tree
// whole, each step either done or refused. A longer run is a command of its
// own (bench/treeview/TreeFuzzRun.cpp).
#include "tests/treeview/core/TreeFuzz.h"

#include <gtest/gtest.h>

namespace {

TEST(TreeFuzzTest, RandomOperationsAndHandlersLeaveTheTreeWhole) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const tree_fuzz::SeedResult result = tree_fuzz::RunSeed(seed, 80);
        EXPECT_EQ(result.broken, "") << "seed " << seed;
    }
}

} // namespace
