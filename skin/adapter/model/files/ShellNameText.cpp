/*
 * Small text and number conversions for shell names, parsing roots and file sizes.
 */
#include "skin/adapter/model/files/ShellNameText.h"

#include "classlib/core/Exception.h"

namespace skinadapter {

cl::ustring CleanShellName(cl::ustring_view name) {
    // Only "?" followed by a digit marks a name to clean: "?3?ab" becomes "3ab", while "?ab"
    // stays.
    if (name.size() < 2 || name[0] != u'?' || name[1] < u'0' || name[1] > u'9') return cl::ustring(name);
    cl::ustring cleaned;
    for (char16_t c : name)
        if (c != u'?') cleaned += c;
    return cleaned;
}

cl::ustring RootTextForParsing(cl::ustring_view root) {
    if (root.empty()) throw cl::EInvalidPath(u"Error setting path: \"\"");
    cl::ustring text(root);
    if (text.back() == u':') text += u'\\';
    return text;
}

std::int64_t FileSizeFromHalves(std::uint32_t high, std::uint32_t low) noexcept {
    // Widened before the shift, since shifting 32 bits by 32 is undefined.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

} // namespace skinadapter
