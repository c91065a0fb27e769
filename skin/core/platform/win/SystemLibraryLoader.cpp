/*
 * Implements the loader interface on the Windows module functions, converting names to wide
 * characters on the way in. One stateless object serves the process, so references are tracked by
 * Windows and each successful Load needs its own Free.
 */
#include "classlib/sys/Platform.h"
#include "classlib/text/win/WideText.h"
#include "skin/core/platform/LibraryLoader.h"

#include <windows.h>

namespace skincore {

namespace {

class WindowsLibraryLoader final : public LibraryLoader {
public:
    LibraryHandle Load(const char16_t* name) override { return ::LoadLibraryW(cl::WideChars(name)); }
    LibraryHandle Module(const char16_t* name) override { return ::GetModuleHandleW(cl::WideChars(name)); }
    ProcAddress Find(LibraryHandle library, const char* name) override {
        // GetProcAddress needs a real module, so a failed Load can be passed straight on and
        // yields a null entry.
        if (library == nullptr) return nullptr;
        return reinterpret_cast<ProcAddress>(::GetProcAddress(static_cast<HMODULE>(library), name));
    }
    void Free(LibraryHandle library) override {
        if (library != nullptr) ::FreeLibrary(static_cast<HMODULE>(library));
    }
    TbsOsVersion Version() override {
        const cl::OsVersion version = cl::PlatformVersion();
        return {version.Major, version.Minor, version.PlatformId};
    }
};

} // namespace

LibraryLoader& SystemLibraryLoader() {
    static WindowsLibraryLoader loader;
    return loader;
}

} // namespace skincore
