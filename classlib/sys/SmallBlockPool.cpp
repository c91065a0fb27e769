#include "classlib/sys/SmallBlockPool.h"

#include <cstdint>
#include <cstdlib>
#include <thread>

namespace cl {

namespace {

// The header before every block: the size class it was cut for, 0 for a block
// of the runtime's heap. It fills a whole alignment unit, so the block after
// it stays aligned.
struct BlockHeader {
    std::size_t sizeClass;
};

constexpr std::size_t kRuntimeBlock = 0;

void* AfterHeader(void* header, std::size_t sizeClass, std::size_t headerBytes) {
    static_cast<BlockHeader*>(header)->sizeClass = sizeClass;
    return static_cast<char*>(header) + headerBytes;
}

} // namespace

SmallBlockPool::ClassLock::ClassLock(SizeClass& sizeClass) : sizeClass_(sizeClass) {
    // Held for a few instructions; a thread that finds it taken lets the
    // holder run rather than spin against it.
    while (sizeClass_.busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}

SmallBlockPool::ClassLock::~ClassLock() {
    sizeClass_.busy.clear(std::memory_order_release);
}

void* SmallBlockPool::Allocate(std::size_t size) {
    static_assert(sizeof(BlockHeader) <= kAlignment);
    static_assert(kLargestKeptBlock == kLeastKeptBlock << (kKeptClasses - 1));
    static_assert(kLeastKeptBlock == std::size_t{1} << kLeastKeptPower);
    if (size <= kLargestSmallBlock) return AllocateSmall(ClassOf(size));
    if (size > static_cast<std::size_t>(-1) - kAlignment) return nullptr;
    const std::size_t bytes = size + kAlignment;
    if (bytes >= kLeastKeptBlock && bytes <= kLargestKeptBlock) return AllocateKept(bytes);
    void* header = std::malloc(bytes);
    return header ? AfterHeader(header, kRuntimeBlock, kAlignment) : nullptr;
}

void SmallBlockPool::Free(void* block) {
    if (block == nullptr) return;
    char* header = static_cast<char*>(block) - kAlignment;
    const std::size_t sizeClass = reinterpret_cast<BlockHeader*>(header)->sizeClass;
    if (sizeClass == kRuntimeBlock)
        std::free(header);
    else if (sizeClass >= kFirstKeptClass)
        FreeKept(header, sizeClass - kFirstKeptClass);
    else
        Push(classes_[sizeClass], header);
}

void SmallBlockPool::Push(SizeClass& owner, char* header) {
    auto* freed = reinterpret_cast<FreeBlock*>(header);
    const ClassLock lock(owner);
    freed->next = owner.free;
    owner.free = freed;
}

char* SmallBlockPool::Pop(SizeClass& owner) {
    const ClassLock lock(owner);
    FreeBlock* block = owner.free;
    if (block != nullptr) owner.free = block->next;
    return reinterpret_cast<char*>(block);
}

void* SmallBlockPool::AllocateKept(std::size_t bytes) {
    std::size_t keptClass = 0;
    while ((kLeastKeptBlock << keptClass) < bytes) ++keptClass;
    const std::size_t blockBytes = kLeastKeptBlock << keptClass;
    char* header = Pop(kept_[keptClass]);
    if (header != nullptr)
        keptBytes_.fetch_sub(blockBytes, std::memory_order_relaxed);
    else
        header = static_cast<char*>(std::malloc(blockBytes));
    return header ? AfterHeader(header, kFirstKeptClass + keptClass, kAlignment) : nullptr;
}

// A block that would take the kept blocks past the budget goes back to the
// runtime, so that a burst of large blocks leaves no more than the budget
// behind.
void SmallBlockPool::FreeKept(char* header, std::size_t keptClass) {
    const std::size_t blockBytes = kLeastKeptBlock << keptClass;
    if (keptBytes_.fetch_add(blockBytes, std::memory_order_relaxed) + blockBytes > kKeptBudget) {
        keptBytes_.fetch_sub(blockBytes, std::memory_order_relaxed);
        std::free(header);
        return;
    }
    Push(kept_[keptClass], header);
}

std::size_t SmallBlockPool::FreeSmallBlocks(std::size_t size) {
    if (size > kLargestSmallBlock) return 0;
    SizeClass& sizeClass = classes_[ClassOf(size)];
    const ClassLock lock(sizeClass);
    std::size_t count = 0;
    for (const FreeBlock* block = sizeClass.free; block != nullptr; block = block->next) ++count;
    return count;
}

// A freed block's header holds the link of the free list while it is free;
// it is written again when the block is handed out.
void* SmallBlockPool::AllocateSmall(std::size_t sizeClass) {
    SizeClass& owner = classes_[sizeClass];
    char* header = nullptr;
    {
        const ClassLock lock(owner);
        if (owner.free != nullptr) {
            header = reinterpret_cast<char*>(owner.free);
            owner.free = owner.free->next;
        } else {
            header = CutBlock(owner, BlockBytes(sizeClass));
        }
    }
    return header ? AfterHeader(header, sizeClass, kAlignment) : nullptr;
}

char* SmallBlockPool::CutBlock(SizeClass& sizeClass, std::size_t blockBytes) {
    if (static_cast<std::size_t>(sizeClass.cutEnd - sizeClass.cut) < blockBytes) {
        // The rest of the old piece, too small for a block, stays unused. The
        // piece is aligned here: a 32-bit runtime's heap aligns to 8 bytes only.
        void* piece = std::malloc(kPieceBytes + kAlignment);
        if (piece == nullptr) return nullptr;
        const auto address = reinterpret_cast<std::uintptr_t>(piece);
        sizeClass.cut = static_cast<char*>(piece) + (kAlignment - address % kAlignment) % kAlignment;
        sizeClass.cutEnd = sizeClass.cut + kPieceBytes;
    }
    char* block = sizeClass.cut;
    sizeClass.cut += blockBytes;
    bytesCut_.fetch_add(blockBytes, std::memory_order_relaxed);
    return block;
}

} // namespace cl
