// The test programs run on the program's own heap, as the program does: the
// blocks of new and delete are the program's pool's.
#include "classlib/sys/ProgramHeap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace {

// A size the pool cuts from its pieces and keeps a list of when freed.
constexpr std::size_t kSmallBytes = 200;

} // namespace

TEST(ProgramHeap, NewAndDeleteServeSmallBlocksFromThePool) {
    cl::SmallBlockPool& heap = cl::ProgramHeap();
    auto block = std::make_unique<char[]>(kSmallBytes);
    const void* const first = block.get();
    const std::size_t freeBefore = heap.FreeSmallBlocks(kSmallBytes);
    block.reset();
    EXPECT_EQ(heap.FreeSmallBlocks(kSmallBytes), freeBefore + 1) << "the block went back to its size's list";
    block = std::make_unique<char[]>(kSmallBytes);
    EXPECT_EQ(static_cast<const void*>(block.get()), first) << "and came out of it again";
    EXPECT_EQ(heap.FreeSmallBlocks(kSmallBytes), freeBefore);
}
