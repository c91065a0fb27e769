#include "skin/core/platform/LibraryLoader.h"

namespace skincore {

namespace {

// No platform libraries here: every optional function is missing and every
// consumer takes its fallback.
class NoLibraryLoader final : public LibraryLoader {
public:
    LibraryHandle Load(const char16_t*) override { return nullptr; }
    LibraryHandle Module(const char16_t*) override { return nullptr; }
    ProcAddress Find(LibraryHandle, const char*) override { return nullptr; }
    void Free(LibraryHandle) override {}
    TbsOsVersion Version() override { return {}; }
};

} // namespace

LibraryLoader& SystemLibraryLoader() {
    static NoLibraryLoader loader;
    return loader;
}

} // namespace skincore
