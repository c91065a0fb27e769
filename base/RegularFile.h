// The check before a file is opened for reading: only a regular file is read.
// A pipe or a terminal in a file's place would hold the program until another
// program wrote to it, and a device or a socket holds no document.
#pragma once

#include "classlib/core/Types.h"

namespace xw {

// Raises EFOpenError, in the current language, when something other than a
// regular file stands at path; a name that leads nowhere passes (opening it
// tells why).
void RequireRegularFile(const cl::ustring& path);

} // namespace xw
