// UTF-8 beside UTF-16: data files may label their variables in UTF-8, and
// diagnostics leave the program as UTF-8.
#pragma once

#include "classlib/core/Types.h"

namespace cl {

// Unpaired surrogates become U+FFFD.
astring Utf8Encode(ustring_view text);

// Malformed sequences become U+FFFD, one per maximal invalid subpart.
ustring Utf8Decode(astring_view bytes);

} // namespace cl
