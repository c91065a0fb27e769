/*
 * Looks up what stands at a path and throws when it is something other than a regular file, such
 * as a folder.
 */
#include "base/RegularFile.h"

#include "base/XWLang.h"
#include "classlib/core/Exception.h"

#include <filesystem>
#include <system_error>

namespace xw {

void RequireRegularFile(const cl::ustring& path) {
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::path(path), error);
    // The status follows links, so a link to a regular file passes. A failed lookup passes too and
    // is left to the opening.
    if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return;
    throw cl::EFOpenError(PickLang(u"To nie jest zwykły plik: \"", u"This is not a regular file: \"") + path + u"\".");
}

} // namespace xw
