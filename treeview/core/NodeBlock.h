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
    // The same with its records not yet touched: Prepare makes them what New
    // gives, so that the blocks of one large count can be prepared on several
    // threads at once (a first touch of fresh memory costs a page fault, and
    // those of many blocks take long on one core). Until then the block can
    // only be given back with Discard.
    static NodeBlock& Reserve(std::size_t size, std::size_t count);
    void Prepare();
    static void Discard(NodeBlock& block);
    // The number of records the block was made with.
    std::size_t Count() const { return count_; }
    // The record at index of the block.
    void* Record(std::size_t index);
    // Frees the record; the block goes with its last one.
    static void Free(void* record);

    NodeBlock(const NodeBlock&) = delete;
    NodeBlock& operator=(const NodeBlock&) = delete;

private:
    NodeBlock(std::size_t stride, std::size_t count) : stride_(stride), count_(count), live_(count) {}
    ~NodeBlock() = default;

    std::size_t stride_;
    std::size_t count_;
    std::size_t live_;
};

} // namespace tv
