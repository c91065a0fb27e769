#include "base/FileIdentity.h"

#include <filesystem>
#include <system_error>

bool IsSameExistingFile(cl::ustring_view a, cl::ustring_view b) {
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    const bool same = std::filesystem::equivalent(std::filesystem::path(cl::ustring(a)),
                                                  std::filesystem::path(cl::ustring(b)), error);
    return !error && same;
}
