// The order of value texts in a frequency table: blanks, then other symbols,
// then digit runs in natural (numeric) order, then letters; letters compare
// case-insensitively first, then lower case before upper case, then ordinally.
#pragma once

#include "classlib/core/Types.h"

namespace cl {

// < 0 when a sorts before b, 0 only for identical texts, > 0 otherwise.
int CollateFrequencyText(ustring_view a, ustring_view b);

} // namespace cl
