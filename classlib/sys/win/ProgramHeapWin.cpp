// Every C++ block of the Windows program comes from the program's own pool of
// small blocks (classlib/sys/SmallBlockPool.h): the platform's heap, which the
// runtime's malloc calls, costs far more for each small block, and the program
// makes hundreds of thousands of them for a large data file. The native build
// keeps the runtime's operators, which the sanitizers watch.
//
// The runtime links statically, so these replace its operators for the whole
// program that links this file (classlib/sys/ProgramHeap.h); the aligned forms
// stay the runtime's, paired with their own delete.
#include "classlib/sys/ProgramHeap.h"

#include <new>

namespace {

constinit cl::SmallBlockPool programPool;

void* AllocateOrThrow(std::size_t size) {
    for (;;) {
        if (void* block = programPool.Allocate(size)) return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void* AllocateOrNull(std::size_t size) noexcept {
    try {
        return AllocateOrThrow(size);
    } catch (...) {
        return nullptr;
    }
}

} // namespace

cl::SmallBlockPool& cl::ProgramHeap() {
    return programPool;
}

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}

void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}

void operator delete(void* block) noexcept {
    programPool.Free(block);
}

void operator delete[](void* block) noexcept {
    programPool.Free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    programPool.Free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    programPool.Free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    programPool.Free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    programPool.Free(block);
}
