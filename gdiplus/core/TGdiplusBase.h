// The base of every GDI+ wrapper: its objects live in GDI+'s own memory, as
// GDI+ asks of the objects that hold its handles. Wrappers are neither copied
// nor moved; they own their native handle.
#pragma once

#include <cstddef>

namespace gdip {

class TGdiplusBase {
public:
    virtual ~TGdiplusBase() = default;
    TGdiplusBase(const TGdiplusBase&) = delete;
    TGdiplusBase& operator=(const TGdiplusBase&) = delete;

    // std::bad_alloc when GDI+ has no memory even after starting it.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;

protected:
    TGdiplusBase() = default;
};

} // namespace gdip
