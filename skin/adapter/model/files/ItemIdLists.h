// The shell's item-ID lists as bytes: a run of items, each a 16-bit byte
// count that includes itself followed by the item's data, ended by a count of
// 0. The empty list (just the end mark) is the desktop. Every list made here
// comes from the allocator given, so the shell layer passes the shell's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace skinadapter {

using ItemIdBytes = std::uint8_t;

struct ItemIdAllocator {
    void* (*Alloc)(std::size_t size); // zero-filled, or nullptr
    void (*Free)(void* memory);
};
// calloc and free: for lists that never reach the shell.
const ItemIdAllocator& HeapItemIdAllocator() noexcept;

// The item after the first one (the end mark for a one-item list).
const ItemIdBytes* ItemIdAfter(const ItemIdBytes* id) noexcept;
// In place: the last item's count becomes 0; nothing for nullptr.
void CutLastItemId(ItemIdBytes* id) noexcept;
int ItemIdDepth(const ItemIdBytes* id) noexcept;
// Including the 2-byte end mark; 0 for nullptr.
std::size_t ItemIdListBytes(const ItemIdBytes* id) noexcept;

// New lists (nullptr when the allocator has no memory); the caller frees.
ItemIdBytes* DuplicateItemIdList(const ItemIdBytes* id, const ItemIdAllocator& alloc);
// a without its end mark, then b with it; a may be nullptr.
ItemIdBytes* JoinItemIdLists(const ItemIdBytes* a, const ItemIdBytes* b, const ItemIdAllocator& alloc);
ItemIdBytes* LastItemIdCopy(const ItemIdBytes* id, const ItemIdAllocator& alloc);
// The empty list, then each ancestor of id down to its parent.
std::vector<ItemIdBytes*> AncestorItemIdLists(const ItemIdBytes* id, const ItemIdAllocator& alloc);

} // namespace skinadapter
