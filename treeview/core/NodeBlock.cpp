/*
 * Lays out one malloc allocation as a header and equal strides, each a prefix with the block's
 * address and then a record. Prepare must follow Reserve before Free can find the block through a
 * record. The live count starts at the full count, so unused records must be freed too.
 */
#include "treeview/core/NodeBlock.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace tv {

namespace {

// Each record is preceded by its block's address, in a room that keeps the
// record aligned as the block itself is.
constexpr std::size_t kAlignment = alignof(std::max_align_t);
// With 8-byte pointers and 16-byte alignment, (8 + 15) / 16 * 16 gives 16.
constexpr std::size_t kPrefix = (sizeof(NodeBlock*) + kAlignment - 1) / kAlignment * kAlignment;
constexpr std::size_t kHeader = (sizeof(NodeBlock) + kAlignment - 1) / kAlignment * kAlignment;

std::size_t AlignUp(std::size_t size) {
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

NodeBlock*& OwnerOf(void* record) {
    return *reinterpret_cast<NodeBlock**>(static_cast<char*>(record) - sizeof(NodeBlock*));
}

} // namespace

NodeBlock& NodeBlock::New(std::size_t size, std::size_t count) {
    NodeBlock& block = Reserve(size, count);
    block.Prepare();
    return block;
}

NodeBlock& NodeBlock::Reserve(std::size_t size, std::size_t count) {
    if (count == 0 || count > kMaxRecords) throw std::bad_alloc();
    const std::size_t stride = kPrefix + AlignUp(size);
    void* memory = std::malloc(kHeader + count * stride);
    if (memory == nullptr) throw std::bad_alloc();
    return *new (memory) NodeBlock(stride, count);
}

void NodeBlock::Prepare() {
    std::memset(reinterpret_cast<char*>(this) + kHeader, 0, count_ * stride_);
    // Comes after the memset, which also clears the prefixes.
    for (std::size_t i = 0; i < count_; ++i) OwnerOf(Record(i)) = this;
}

void NodeBlock::Discard(NodeBlock& block) {
    block.~NodeBlock();
    std::free(&block);
}

void* NodeBlock::Record(std::size_t index) {
    return reinterpret_cast<char*>(this) + kHeader + index * stride_ + kPrefix;
}

void NodeBlock::Free(void* record) {
    if (record == nullptr) return;
    NodeBlock* block = OwnerOf(record);
    // The count is a plain integer: one block's records must not be freed on two threads at once.
    if (--block->live_ != 0) return;
    block->~NodeBlock();
    std::free(block);
}

} // namespace tv
