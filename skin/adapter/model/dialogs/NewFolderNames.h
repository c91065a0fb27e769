// Names for the file dialog's New Folder button: the base text first, then
// "base (2)", "base (3)" ... The count rises with every press, also when the
// name is taken, so the next press tries the next number.
#pragma once

#include "classlib/core/Types.h"

#include <functional>

namespace skinadapter {

class NewFolderNames {
public:
    explicit NewFolderNames(cl::ustring base) : base_(std::move(base)) {}

    // The next name to try; `taken` tells whether a folder of that name
    // exists, which gives an empty answer (nothing to create this time).
    cl::ustring Next(const std::function<bool(cl::ustring_view)>& taken);

private:
    cl::ustring base_;
    int count_ = 0;
};

} // namespace skinadapter
