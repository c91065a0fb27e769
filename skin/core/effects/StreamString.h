// The length-prefixed text form in which skin bitmaps and bitmap links keep
// their names: a 32-bit little-endian count of UTF-16 code units, then the
// units, two bytes each, little-endian.
#pragma once

#include "classlib/core/Types.h"

namespace cl {
class Stream;
}

namespace skincore {

void WriteStreamString(cl::Stream& stream, cl::ustring_view text);
// A negative count or one past the stream's end raises EReadError and leaves
// text unchanged.
void ReadStreamString(cl::Stream& stream, cl::ustring& text);

} // namespace skincore
