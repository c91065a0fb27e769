// Image bytes offered to GDI+ as a COM stream over movable global memory, as
// GDI+ decodes from streams. The stream owns its memory and frees it on release.
#pragma once

#include "classlib/core/ComRef.h"
#include "classlib/core/Exception.h"
#include "classlib/core/Types.h"

#include <windows.h>
#include <objidl.h>

namespace gdip {

class TGPGlobalStream {
public:
    // EOutOfResources "Could not allocate memory for image" when the memory
    // cannot be had.
    explicit TGPGlobalStream(cl::astring_view bytes);
    TGPGlobalStream(const TGPGlobalStream&) = delete;
    TGPGlobalStream& operator=(const TGPGlobalStream&) = delete;

    IStream* Get() const noexcept { return stream_.Get(); }

    // The memory source; nullptr restores GlobalAlloc. Tests make it fail.
    using Allocator = HGLOBAL(WINAPI*)(UINT flags, SIZE_T bytes);
    static void SetAllocator(Allocator allocate) noexcept;

private:
    cl::ComRef<IStream> stream_;
};

} // namespace gdip
