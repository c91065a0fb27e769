// Texts that follow the user's locale: the order of names in file lists and
// a file's time as the user reads it. Natively the answers are fixed (the
// library's own case folding and an ISO-like time in UTC), so portable tests
// stay stable.
#pragma once

#include "classlib/core/Types.h"

#include <cstdint>

namespace cl {

// < 0, 0, > 0 comparing as the locale sorts, without regard to letter case.
int LocaleCompareText(ustring_view a, ustring_view b);

// A file time (100-nanosecond ticks since 1601-01-01 UTC) in local time, as
// the locale's short date and time; empty for a time that cannot be shown.
ustring FileTimeText(std::int64_t fileTime);

} // namespace cl
