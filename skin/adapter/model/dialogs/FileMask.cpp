/*
 * Splits the mask in the constructor and takes a name as soon as one pattern does; a mask without
 * patterns takes none.
 */
#include "skin/adapter/model/dialogs/FileMask.h"

#include "skin/adapter/model/dialogs/FilterEntries.h"

#include <algorithm>

namespace skinadapter {

FileMask::FileMask(cl::ustring_view mask) : patterns_(MaskPatterns(mask)) {}

bool FileMask::Takes(cl::ustring_view name, bool virtualItem) const {
    return std::any_of(patterns_.begin(), patterns_.end(),
                       [&](const cl::ustring& pattern) { return PatternTakes(name, pattern, virtualItem); });
}

} // namespace skinadapter
