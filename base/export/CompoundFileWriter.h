// Writes a compound document (the container of Excel 97-2003 workbooks) that
// holds one stream in the root storage. Owns nothing; builds bytes.
#pragma once

#include "classlib/core/Types.h"

namespace xw {

class CompoundFileWriter {
public:
    // The whole document: header, allocation table, directory and the stream
    // in 512-byte sectors. Streams under 4096 bytes are padded with zeros so
    // they live in ordinary sectors. Raises cl::Exception for a stream larger
    // than one header's allocation table can describe (about 7 MB).
    static cl::astring Build(cl::ustring_view streamName, cl::astring stream);
};

} // namespace xw
