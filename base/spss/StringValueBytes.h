// How the value of a string variable compares by its bytes: as a field of the
// variable's width holds it, whatever the value labels and missing values
// of the file were written with.
#pragma once

#include "classlib/core/Types.h"

#include <algorithm>
#include <cstddef>

namespace xw {

// The bytes cut to width (none when width is not positive) with their
// trailing blanks dropped, and NULs, with which some writers pad values.
inline cl::astring_view StringValueInField(cl::astring_view bytes, int width) {
    bytes = bytes.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    const std::size_t end = bytes.find_last_not_of(cl::astring_view(" \0", 2));
    return end == cl::astring_view::npos ? cl::astring_view() : bytes.substr(0, end + 1);
}

} // namespace xw
