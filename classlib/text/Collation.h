// The order of value texts in a frequency table: blanks, then other symbols,
// then digit runs in natural (numeric) order, then letters; letters compare
// case-insensitively first, then lower case before upper case beyond ASCII,
// then by code, then lower case before upper case in ASCII, so that texts
// that differ only in ASCII case stand next to each other.
#pragma once

#include "classlib/core/Types.h"

#include <string>

namespace cl {

// < 0 when a sorts before b, 0 only for identical texts, > 0 otherwise.
int CollateFrequencyText(ustring_view a, ustring_view b);

// Appends to keys a key of the text whose byte order is the order of
// CollateFrequencyText leaving case and accents aside: where the keys of two
// texts differ, the texts compare as their keys do (a key that is the start of
// another sorts first); texts with equal keys need CollateFrequencyText.
// Sorting many texts by keys made once spares reading each text into its
// characters and digit runs anew at every comparison.
void AppendFrequencyTextKey(ustring_view text, std::string& keys);

} // namespace cl
