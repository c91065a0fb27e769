/*
 * Reads, cuts and builds item-ID lists by stepping from count to count until a count of 0. No
 * length is passed in, so each list must have correct counts and an end mark, or the walks run
 * past its memory. New lists get their end mark from the allocator's zero fill, and whoever
 * receives them must free them with the same allocator.
 */
#include "skin/adapter/model/files/ItemIdLists.h"

#include <cstdlib>
#include <cstring>

namespace skinadapter {

namespace {

std::size_t ItemCount(const ItemIdBytes* item) noexcept {
    // The count is copied out bytewise because items of odd length can leave the next one at an
    // odd address.
    std::uint16_t count = 0;
    std::memcpy(&count, item, sizeof count);
    return count;
}

void* HeapAlloc0(std::size_t size) {
    return std::calloc(1, size);
}
void HeapFree0(void* memory) {
    std::free(memory);
}

// The first `bytes` bytes of id followed by an end mark.
ItemIdBytes* CopyItemIdPrefix(const ItemIdBytes* id, std::size_t bytes, const ItemIdAllocator& alloc) {
    auto* copy = static_cast<ItemIdBytes*>(alloc.Alloc(bytes + 2));
    if (copy && bytes > 0) std::memcpy(copy, id, bytes);
    return copy; // the end mark is the allocator's zero fill
}

} // namespace

const ItemIdAllocator& HeapItemIdAllocator() noexcept {
    static const ItemIdAllocator heap{HeapAlloc0, HeapFree0};
    return heap;
}

// On the end mark this returns id itself, as the count is 0; id must not be nullptr.
const ItemIdBytes* ItemIdAfter(const ItemIdBytes* id) noexcept {
    return id + ItemCount(id);
}

void CutLastItemId(ItemIdBytes* id) noexcept {
    if (!id || ItemCount(id) == 0) return;
    ItemIdBytes* last = id;
    // last stays one item behind next. With counts 4, 6, 0 it stops at offset 4, and zeroing two
    // bytes there makes the second item the end mark.
    for (ItemIdBytes* next = id; ItemCount(next) != 0; next += ItemCount(next)) last = next;
    std::memset(last, 0, 2);
}

int ItemIdDepth(const ItemIdBytes* id) noexcept {
    int depth = 0;
    for (; id && ItemCount(id) != 0; id += ItemCount(id)) ++depth;
    return depth;
}

std::size_t ItemIdListBytes(const ItemIdBytes* id) noexcept {
    if (!id) return 0;
    std::size_t bytes = 2;
    for (; ItemCount(id) != 0; id += ItemCount(id)) bytes += ItemCount(id);
    return bytes;
}

ItemIdBytes* DuplicateItemIdList(const ItemIdBytes* id, const ItemIdAllocator& alloc) {
    if (!id) return nullptr;
    return CopyItemIdPrefix(id, ItemIdListBytes(id) - 2, alloc);
}

ItemIdBytes* JoinItemIdLists(const ItemIdBytes* a, const ItemIdBytes* b, const ItemIdAllocator& alloc) {
    // A nullptr counts as an empty list on either side, so two of them give a new empty list.
    const std::size_t aBytes = a ? ItemIdListBytes(a) - 2 : 0;
    const std::size_t bBytes = b ? ItemIdListBytes(b) - 2 : 0;
    auto* joined = static_cast<ItemIdBytes*>(alloc.Alloc(aBytes + bBytes + 2));
    if (!joined) return nullptr;
    if (aBytes > 0) std::memcpy(joined, a, aBytes);
    if (bBytes > 0) std::memcpy(joined + aBytes, b, bBytes);
    return joined;
}

ItemIdBytes* LastItemIdCopy(const ItemIdBytes* id, const ItemIdAllocator& alloc) {
    // nullptr and the empty list both give a new empty list here, not nullptr.
    if (!id || ItemCount(id) == 0) return CopyItemIdPrefix(id, 0, alloc);
    const ItemIdBytes* last = id;
    for (const ItemIdBytes* next = id; ItemCount(next) != 0; next += ItemCount(next)) last = next;
    return CopyItemIdPrefix(last, ItemCount(last), alloc);
}

std::vector<ItemIdBytes*> AncestorItemIdLists(const ItemIdBytes* id, const ItemIdAllocator& alloc) {
    std::vector<ItemIdBytes*> lists;
    std::size_t bytes = 0;
    for (int i = 0, depth = ItemIdDepth(id); i < depth; ++i) {
        // Counts 4, 6, 8 give prefixes of 0, 4 and 10 bytes; the full list is not among them. A
        // failed allocation leaves a nullptr in its place.
        lists.push_back(CopyItemIdPrefix(id, bytes, alloc));
        bytes += ItemCount(id + bytes);
    }
    return lists;
}

} // namespace skinadapter
