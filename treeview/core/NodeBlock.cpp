#include "treeview/core/NodeBlock.h"

#include <cstdlib>
#include <new>

namespace tv {

namespace {

// Each record is preceded by its block's address, in a room that keeps the
// record aligned as the block itself is.
constexpr std::size_t kAlignment = alignof(std::max_align_t);
constexpr std::size_t kPrefix = (sizeof(NodeBlock*) + kAlignment - 1) / kAlignment * kAlignment;
constexpr std::size_t kHeader = (sizeof(std::size_t) * 2 + kAlignment - 1) / kAlignment * kAlignment;

std::size_t AlignUp(std::size_t size) {
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

NodeBlock*& OwnerOf(void* record) {
    return *reinterpret_cast<NodeBlock**>(static_cast<char*>(record) - sizeof(NodeBlock*));
}

} // namespace

NodeBlock& NodeBlock::New(std::size_t size, std::size_t count) {
    if (count == 0 || count > kMaxRecords) throw std::bad_alloc();
    const std::size_t stride = kPrefix + AlignUp(size);
    void* memory = std::calloc(1, kHeader + count * stride);
    if (memory == nullptr) throw std::bad_alloc();
    auto* block = new (memory) NodeBlock(stride, count);
    for (std::size_t i = 0; i < count; ++i) OwnerOf(block->Record(i)) = block;
    return *block;
}

void* NodeBlock::Record(std::size_t index) {
    return reinterpret_cast<char*>(this) + kHeader + index * stride_ + kPrefix;
}

void NodeBlock::Free(void* record) {
    if (record == nullptr) return;
    NodeBlock* block = OwnerOf(record);
    if (--block->live_ != 0) return;
    block->~NodeBlock();
    std::free(block);
}

} // namespace tv
