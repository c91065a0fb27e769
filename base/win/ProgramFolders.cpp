/*
 * Asks Windows for the folder of the running executable and for special folders by CSIDL number; a
 * failed call gives an empty string.
 */
#include "base/ProgramFolders.h"

#include "classlib/text/win/WideText.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

namespace xw {

cl::ustring PlatformProgramFolder() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A path that does not fit is cut and the buffer size returned, so only a smaller length
        // means a whole path; otherwise the buffer doubles, 260 to 520 and so on.
        if (length < path.size()) break;
        path.resize(path.size() * 2);
    }
    cl::ustring full = cl::FromWide(path.data());
    const size_t slash = full.find_last_of(u"\\/");
    return slash == cl::ustring::npos ? cl::ustring() : full.substr(0, slash);
}

static_assert(kCsidlAppData == CSIDL_APPDATA);

cl::ustring PlatformSpecialFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    // The current path rather than the default one, without owner or token.
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return cl::FromWide(path);
}

} // namespace xw
