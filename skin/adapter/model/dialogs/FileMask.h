// A file-type box's mask split into its patterns once, for testing every
// name of a folder against it without splitting it again for each.
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace skinadapter {

class FileMask {
public:
    explicit FileMask(cl::ustring_view mask);

    // As NameMatchesFilter (FilterEntries.h) with the mask given here.
    bool Takes(cl::ustring_view name, bool virtualItem) const;

private:
    std::vector<cl::ustring> patterns_;
};

} // namespace skinadapter
