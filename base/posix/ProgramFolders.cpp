/*
 * Finds the program's folder through the running executable's link in /proc, and the settings
 * folder through the environment, with an empty string for failure or another folder id.
 */
#include "base/ProgramFolders.h"

#include "classlib/text/Utf8.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace xw {

cl::ustring PlatformProgramFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return cl::Utf8Decode(exe.parent_path().string());
}

cl::ustring PlatformSpecialFolder(int csidl) {
    if (csidl != kCsidlAppData) return {};
    // A relative path is passed over in favour of HOME.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/')
        return cl::Utf8Decode(config);
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return cl::Utf8Decode(std::string(home) + "/.config");
    return {};
}

} // namespace xw
