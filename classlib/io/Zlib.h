// zlib-framed deflate data (RFC 1950): inflating into a memory stream, and
// deflating at the best compression level.
#pragma once

#include "classlib/core/Exception.h"

#include <cstdint>

namespace cl {

class MemoryStream;
class Stream;

// Damaged or truncated compressed data.
CL_DECLARE_EXCEPTION(EZlibError, EStreamError);

// Reads the whole zlib stream from source's position (4,096 bytes at a time)
// and appends the inflated bytes to target. Raises EZlibError on damaged or
// truncated data.
void InflateToStream(Stream& source, MemoryStream& target);
astring Inflate(astring_view compressed);

// Level 9 with zlib framing (the header starts 78 DA).
void DeflateLevel9(Stream& source, std::int64_t count, Stream& target);
astring DeflateLevel9(astring_view bytes);

} // namespace cl
