// The error of a data file that breaks the system-file format: its message names
// the byte offset where reading stopped, in the current language.
#pragma once

#include "classlib/core/Exception.h"

#include <cstdint>

namespace xw {

class ESAVFormatError : public cl::EReadError {
public:
    using cl::EReadError::EReadError;
};

// Throws ESAVFormatError: "<what> (offset N)" in the current language, where what
// is chosen from the Polish and English reason.
[[noreturn]] void ThrowSavFormatError(int64_t offset, cl::ustring_view polish, cl::ustring_view english);

} // namespace xw
