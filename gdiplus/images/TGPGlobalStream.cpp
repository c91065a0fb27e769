/*
 * Copies bytes into movable global memory and opens a COM stream over it, throwing EOutOfResources
 * when a step fails. SetAllocator replaces GlobalAlloc for later streams; nullptr restores it.
 */
#include "gdiplus/images/TGPGlobalStream.h"

#include <cstring>

namespace gdip {

namespace {

TGPGlobalStream::Allocator& CurrentAllocator() {
    static TGPGlobalStream::Allocator allocate = nullptr;
    return allocate;
}

[[noreturn]] void NoMemory() {
    throw cl::EOutOfResources(u"Could not allocate memory for image");
}

} // namespace

TGPGlobalStream::TGPGlobalStream(cl::astring_view bytes) {
    const auto allocate = CurrentAllocator() ? CurrentAllocator() : &::GlobalAlloc;
    HGLOBAL memory = allocate(GMEM_MOVEABLE, bytes.size());
    if (!memory) NoMemory();
    void* target = ::GlobalLock(memory);
    if (!target) {
        ::GlobalFree(memory);
        NoMemory();
    }
    std::memcpy(target, bytes.data(), bytes.size());
    ::GlobalUnlock(memory);
    // TRUE hands the memory to the stream, which frees it on its last release; a failure leaves it
    // to be freed here.
    if (FAILED(::CreateStreamOnHGlobal(memory, TRUE, stream_.Put()))) {
        ::GlobalFree(memory);
        NoMemory();
    }
}

void TGPGlobalStream::SetAllocator(Allocator allocate) noexcept {
    CurrentAllocator() = allocate;
}

} // namespace gdip
