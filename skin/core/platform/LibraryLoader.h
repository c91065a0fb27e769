// The one seam through which the skin foundation binds optional platform
// functions by name: load and free a library, find a loaded module, look up an
// entry point, read the system version. The system loader is process-wide and
// never freed; tests pass loaders that make any library or entry missing.
#pragma once

#include <cstdint>

#ifdef _WIN32
#define SKIN_WINAPI __stdcall
#else
#define SKIN_WINAPI
#endif

namespace skincore {

using LibraryHandle = void*;
using ProcAddress = void (*)();

struct TbsOsVersion {
    int Major = 0;
    int Minor = 0;
    // 2 on the NT family.
    int PlatformId = 0;
};

class LibraryLoader {
public:
    virtual ~LibraryLoader() = default;
    // A library loaded with a reference the caller frees; nullptr when missing.
    virtual LibraryHandle Load(const char16_t* name) = 0;
    // A library already in the process, without a reference (never freed).
    virtual LibraryHandle Module(const char16_t* name) = 0;
    virtual ProcAddress Find(LibraryHandle library, const char* name) = 0;
    virtual void Free(LibraryHandle library) = 0;
    virtual TbsOsVersion Version() = 0;
};

// The platform's own loader; off Windows it finds nothing.
LibraryLoader& SystemLibraryLoader();

// An entry point as the function type the caller names.
template <class Function>
Function EntryAs(ProcAddress address) noexcept {
    return reinterpret_cast<Function>(address);
}

} // namespace skincore
