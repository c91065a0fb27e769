// Node records made many at a time: a tree given a child count of many
// thousands makes their records with an allocation for each few thousand
// instead of one for each (the platform's heap takes long over many small
// ones). Each record knows its block; the block goes with its last record,
// wherever the records went in the meantime (deleted one by one, moved to
// another tree).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tv {

class NodeBlock {
public:
    // The most records one block holds: a tree that shrinks keeps a block
    // while any of its records lives.
    static constexpr std::size_t kMaxRecords = 4096;

    // A block of count records (1 .. kMaxRecords) of size bytes each, zeroed
    // and aligned for any node; std::bad_alloc when there is no memory.
    static NodeBlock& New(std::size_t size, std::size_t count);
    // The record at index of the block.
    void* Record(std::size_t index);
    // Frees the record; the block goes with its last one.
    static void Free(void* record);

    NodeBlock(const NodeBlock&) = delete;
    NodeBlock& operator=(const NodeBlock&) = delete;

private:
    NodeBlock(std::size_t stride, std::size_t live) : stride_(stride), live_(live) {}
    ~NodeBlock() = default;

    std::size_t stride_;
    std::size_t live_;
};

} // namespace tv
