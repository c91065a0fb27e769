// The program's own memory for the many blocks it asks for: a frequency table
// of a respondent-ID variable makes several blocks for each of 200,000 values,
// and the platform's heap takes a lock and walks its lists for each one, and
// gives a large block's pages back as it is freed, so that the next large
// block of the same work meets a page fault on every page again.
//  - Small blocks come from a free list of their size, or are cut from a large
//    piece taken from the runtime, and go back to that list when freed: a
//    block of one size is made once and used again.
//  - Large blocks up to a bound are taken at a power of two of bytes and, once
//    freed, kept for the next block of that size, as long as all those kept
//    stay within a budget; the pages kept are written already.
//  - Larger blocks go to the runtime's heap as before.
// Every block carries a header saying which of these it came from. Safe for
// threads: each size has a lock of its own, held only to take or give back one
// block.
//
// It is constant-initialised and never destroyed, so that it can serve blocks
// asked for before any other static object exists and freed after the last is
// gone.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace cl {

class SmallBlockPool {
public:
    // Blocks are laid out and aligned to this many bytes, as the runtime's heap does.
    static constexpr std::size_t kAlignment = 16;
    // Larger blocks than this are not cut from pieces.
    static constexpr std::size_t kLargestSmallBlock = 512;
    // Blocks of this many bytes and more, up to kLargestKeptBlock, are kept
    // once freed, as long as the blocks kept come to no more than kKeptBudget.
    static constexpr std::size_t kLeastKeptBlock = std::size_t{64} * 1024;
    static constexpr std::size_t kLargestKeptBlock = std::size_t{32} * 1024 * 1024;
    static constexpr std::size_t kKeptBudget = std::size_t{64} * 1024 * 1024;

    constexpr SmallBlockPool() = default;
    SmallBlockPool(const SmallBlockPool&) = delete;
    SmallBlockPool& operator=(const SmallBlockPool&) = delete;

    // A block of at least size bytes aligned to kAlignment, or nullptr when
    // the runtime has no memory left.
    void* Allocate(std::size_t size);
    // Gives back a block Allocate returned; nullptr is ignored.
    void Free(void* block);

    // What the blocks cut from pieces so far came to, in bytes, and how many
    // of them are free now: for tests and the memory figures of the soak.
    std::size_t SmallBytesCut() const { return bytesCut_.load(std::memory_order_relaxed); }
    std::size_t FreeSmallBlocks(std::size_t size);
    // The bytes of the large blocks kept for use again.
    std::size_t KeptBytes() const { return keptBytes_.load(std::memory_order_relaxed); }

private:
    static constexpr std::size_t kClasses = kLargestSmallBlock / kAlignment;
    // The kept sizes are the powers of two from kLeastKeptBlock up; their
    // headers name them from kFirstKeptClass on.
    static constexpr std::size_t kLeastKeptPower = 16;
    static constexpr std::size_t kKeptClasses = 10;
    static constexpr std::size_t kFirstKeptClass = 64;
    // Bytes taken from the runtime at a time for the blocks of one size.
    static constexpr std::size_t kPieceBytes = std::size_t{64} * 1024;

    struct FreeBlock {
        FreeBlock* next;
    };

    // The free blocks of one size and the rest of the piece they are cut from.
    struct SizeClass {
        std::atomic_flag busy;
        FreeBlock* free = nullptr;
        char* cut = nullptr;
        char* cutEnd = nullptr;
    };

    // Holds one size's lock for as long as it lives.
    class ClassLock {
    public:
        explicit ClassLock(SizeClass& sizeClass);
        ~ClassLock();
        ClassLock(const ClassLock&) = delete;
        ClassLock& operator=(const ClassLock&) = delete;

    private:
        SizeClass& sizeClass_;
    };

    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 1 : (size + kAlignment - 1) / kAlignment; }
    static std::size_t BlockBytes(std::size_t sizeClass) { return kAlignment + sizeClass * kAlignment; }
    void* AllocateSmall(std::size_t sizeClass);
    // A block of at least bytes (the header's included) of the kept sizes.
    void* AllocateKept(std::size_t bytes);
    void FreeKept(char* header, std::size_t keptClass);
    static void Push(SizeClass& owner, char* header);
    static char* Pop(SizeClass& owner);
    // A new block cut from the size's piece, a new piece taken when it is spent.
    char* CutBlock(SizeClass& sizeClass, std::size_t blockBytes);

    std::array<SizeClass, kClasses + 1> classes_{};
    std::array<SizeClass, kKeptClasses> kept_{};
    std::atomic<std::size_t> bytesCut_{0};
    std::atomic<std::size_t> keptBytes_{0};
};

} // namespace cl
