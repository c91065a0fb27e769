#include "classlib/sys/SmallBlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

namespace {

using cl::SmallBlockPool;

// The pools live as long as the program, as the program's own does: their
// pieces are never given back, and a pool that outlives the test keeps them
// reachable for the leak checker.
template <int>
SmallBlockPool& PoolOfTest() {
    static SmallBlockPool pool;
    return pool;
}

struct Held {
    unsigned char* block;
    std::size_t size;
    unsigned char mark;
};

void Fill(const Held& held) {
    std::memset(held.block, held.mark, held.size);
}

bool StillHolds(const Held& held) {
    for (std::size_t i = 0; i < held.size; ++i)
        if (held.block[i] != held.mark) return false;
    return true;
}

} // namespace

// Blocks of every size, small and large, each filled whole while all the
// others are held: none overlaps another, none is out of line.
TEST(SmallBlockPool, BlocksOfEverySizeAreAlignedWholeAndApart) {
    SmallBlockPool& pool = PoolOfTest<1>();
    std::vector<Held> held;
    for (int round = 0; round < 3; ++round)
        for (std::size_t size = 0; size <= SmallBlockPool::kLargestSmallBlock + 40; ++size) {
            auto* block = static_cast<unsigned char*>(pool.Allocate(size));
            ASSERT_NE(block, nullptr) << size;
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % SmallBlockPool::kAlignment, 0u) << size;
            held.push_back({block, size, static_cast<unsigned char>(held.size() * 7 + 1)});
            Fill(held.back());
        }
    for (const Held& h : held) EXPECT_TRUE(StillHolds(h)) << "a block of " << h.size << " bytes was overwritten";
    for (const Held& h : held) pool.Free(h.block);
    pool.Free(nullptr);
}

TEST(SmallBlockPool, AFreedBlockIsHandedOutAgainForItsSizeOnly) {
    SmallBlockPool& pool = PoolOfTest<2>();
    void* first = pool.Allocate(24);
    const std::size_t cut = pool.SmallBytesCut();
    pool.Free(first);
    EXPECT_EQ(pool.FreeSmallBlocks(24), 1u);
    EXPECT_EQ(pool.FreeSmallBlocks(17), 1u) << "17 to 32 bytes share one size";
    EXPECT_EQ(pool.FreeSmallBlocks(40), 0u);

    void* other = pool.Allocate(40);
    EXPECT_NE(other, first);
    EXPECT_EQ(pool.FreeSmallBlocks(24), 1u);
    void* again = pool.Allocate(30);
    EXPECT_EQ(again, first);
    EXPECT_EQ(pool.FreeSmallBlocks(24), 0u);
    EXPECT_GT(pool.SmallBytesCut(), cut) << "only the 40-byte block was new";
    pool.Free(other);
    pool.Free(again);
}

TEST(SmallBlockPool, LargeBlocksAreTheRuntimesAndAnImpossibleSizeIsRefused) {
    SmallBlockPool& pool = PoolOfTest<3>();
    const std::size_t cut = pool.SmallBytesCut();
    for (const std::size_t size : {SmallBlockPool::kLargestSmallBlock + 1, std::size_t{4096}, std::size_t{1} << 20}) {
        auto* block = static_cast<unsigned char*>(pool.Allocate(size));
        ASSERT_NE(block, nullptr) << size;
        const Held held{block, size, 0x5a};
        Fill(held);
        EXPECT_TRUE(StillHolds(held));
        pool.Free(block);
    }
    EXPECT_EQ(pool.SmallBytesCut(), cut);
    EXPECT_EQ(pool.FreeSmallBlocks(SmallBlockPool::kLargestSmallBlock + 1), 0u);
    EXPECT_EQ(pool.Allocate(std::numeric_limits<std::size_t>::max()), nullptr);
    EXPECT_EQ(pool.Allocate(std::numeric_limits<std::size_t>::max() - 8), nullptr);
}

// Threads make blocks, hand half of them to the next thread to free and free
// the rest themselves, as a worker's results are freed by the window thread.
// A second round of the same work is served from the blocks the first freed.
TEST(SmallBlockPool, ThreadsFreeEachOthersBlocksAndTheBlocksAreUsedAgain) {
    SmallBlockPool& pool = PoolOfTest<4>();
    constexpr int kThreads = 4;
    constexpr int kBlocksEach = 20000;
    const auto round = [&pool] {
        std::vector<std::vector<Held>> made(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&pool, &made, t] {
                for (int i = 0; i < kBlocksEach; ++i) {
                    const std::size_t size = static_cast<std::size_t>(8 + (i * 13 + t) % 300);
                    const Held held{static_cast<unsigned char*>(pool.Allocate(size)), size,
                                    static_cast<unsigned char>(t * 31 + i)};
                    if (held.block == nullptr) return;
                    Fill(held);
                    made[t].push_back(held);
                }
            });
        for (std::thread& thread : threads) thread.join();
        threads.clear();
        bool whole = true;
        for (int t = 0; t < kThreads; ++t) {
            whole = whole && made[t].size() == kBlocksEach;
            for (const Held& held : made[t]) whole = whole && StillHolds(held);
        }
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&pool, &made, t] {
                const std::vector<Held>& mine = made[t];
                const std::vector<Held>& next = made[(t + 1) % kThreads];
                for (std::size_t i = 0; i < mine.size(); i += 2) pool.Free(mine[i].block);
                for (std::size_t i = 1; i < next.size(); i += 2) pool.Free(next[i].block);
            });
        for (std::thread& thread : threads) thread.join();
        return whole;
    };
    EXPECT_TRUE(round());
    const std::size_t cut = pool.SmallBytesCut();
    EXPECT_TRUE(round());
    EXPECT_EQ(pool.SmallBytesCut(), cut);
}

// A large block freed is handed out again for the next block of its power of
// two, with what was written in it still there: its pages are not made again.
TEST(SmallBlockPool, AFreedLargeBlockIsKeptForTheNextOfItsSize) {
    SmallBlockPool& pool = PoolOfTest<5>();
    constexpr std::size_t kSize = 3 * SmallBlockPool::kLeastKeptBlock;
    auto* first = static_cast<unsigned char*>(pool.Allocate(kSize));
    ASSERT_NE(first, nullptr);
    Fill({first, kSize, 0x33});
    pool.Free(first);
    EXPECT_EQ(pool.KeptBytes(), 4 * SmallBlockPool::kLeastKeptBlock);

    void* smaller = pool.Allocate(2 * SmallBlockPool::kLeastKeptBlock - 16);
    EXPECT_NE(smaller, first) << "a block of the next lower power of two";
    auto* again = static_cast<unsigned char*>(pool.Allocate(4 * SmallBlockPool::kLeastKeptBlock - 16));
    EXPECT_EQ(again, first);
    EXPECT_TRUE(StillHolds({again, kSize, 0x33}));
    EXPECT_EQ(pool.KeptBytes(), 0u);
    Fill({again, 4 * SmallBlockPool::kLeastKeptBlock - 16, 0x44});
    pool.Free(again);
    pool.Free(smaller);
}

// Blocks beyond the kept sizes, or freed past the budget, go back to the
// runtime; what is kept never exceeds the budget.
TEST(SmallBlockPool, KeptBlocksStayWithinTheirBudget) {
    SmallBlockPool& pool = PoolOfTest<6>();
    std::vector<void*> blocks;
    for (int i = 0; i < 4; ++i) blocks.push_back(pool.Allocate(SmallBlockPool::kLargestKeptBlock - 16));
    blocks.push_back(pool.Allocate(SmallBlockPool::kLargestKeptBlock));
    for (void* block : blocks) ASSERT_NE(block, nullptr);
    for (void* block : blocks) pool.Free(block);
    EXPECT_EQ(pool.KeptBytes(), SmallBlockPool::kKeptBudget);

    void* unkept = pool.Allocate(SmallBlockPool::kLeastKeptBlock - 17);
    pool.Free(unkept);
    EXPECT_EQ(pool.KeptBytes(), SmallBlockPool::kKeptBudget);
    for (int i = 0; i < 2; ++i) blocks[i] = pool.Allocate(SmallBlockPool::kLargestKeptBlock / 2 + 1);
    EXPECT_EQ(pool.KeptBytes(), 0u);
    pool.Free(blocks[0]);
    pool.Free(blocks[1]);
}
