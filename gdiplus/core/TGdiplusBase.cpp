/*
 * Takes the memory of wrapper objects from GDI+ by way of TGdiplusStartup, and turns a null answer
 * into std::bad_alloc.
 */
#include "gdiplus/core/TGdiplusBase.h"

#include "gdiplus/core/TGdiplusStartup.h"

#include <new>

namespace gdip {

void* TGdiplusBase::operator new(std::size_t size) {
    void* memory = TGdiplusStartup::Allocate(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void TGdiplusBase::operator delete(void* memory) noexcept {
    gpflat::GdipFree(memory);
}

} // namespace gdip
