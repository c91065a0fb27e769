// Freed node records refilled, so that code still reading a node a handler
// freed finds no pointer that looks right. A node added on its own (AddChild,
// InsertNode) has a block of the runtime's heap to itself, which goes back to
// that heap with it: the block's header and the record's prefix, then the
// record. (The program's own pool, which tests/support/FreedMemoryScrub.h
// refills, never holds nodes.)
#pragma once

#include "treeview/core/TBaseVTree.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace treetest {

class FreedNodeScrub {
public:
    void Scrub(tv::TBaseVTree& tree) {
        struct RecordSize : tv::TBaseVTree {
            static auto Of() { return &RecordSize::NodeRecordSize; }
        };
        constexpr std::size_t kAlignment = alignof(std::max_align_t);
        const auto aligned = [](std::size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; };
        // The block's three counts, and the address of its block before each record.
        const std::size_t size =
            aligned(3 * sizeof(std::size_t)) + aligned(sizeof(void*)) + aligned((tree.*RecordSize::Of())());
        for (int i = 0; i < 64; ++i) {
            blocks_.emplace_back(static_cast<unsigned char*>(std::malloc(size)));
            if (blocks_.back() != nullptr) std::memset(blocks_.back().get(), 0xFF, size);
        }
    }

private:
    struct Free {
        void operator()(unsigned char* block) const { std::free(block); }
    };
    std::vector<std::unique_ptr<unsigned char, Free>> blocks_;
};

} // namespace treetest
