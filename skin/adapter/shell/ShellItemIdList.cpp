/*
 * Supplies the allocate and free pair through which the portable item-ID routines get zero-filled
 * task memory, so that a ShellItemIdList can release their results with CoTaskMemFree.
 */
#include "skin/adapter/shell/ShellItemIdList.h"

#include <cstring>

namespace skinadapter {

namespace {

void* ShellAllocZeroed(std::size_t size) {
    void* memory = ::CoTaskMemAlloc(size);
    if (memory) std::memset(memory, 0, size);
    return memory;
}

void ShellFreeMemory(void* memory) {
    ::CoTaskMemFree(memory);
}

} // namespace

const ItemIdAllocator& ShellItemIdAllocator() noexcept {
    static const ItemIdAllocator shell{ShellAllocZeroed, ShellFreeMemory};
    return shell;
}

} // namespace skinadapter
