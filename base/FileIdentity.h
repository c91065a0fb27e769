// Whether two names lead to one file on disk (through links, case-insensitive
// file systems, relative parts), so that no output is written over its own input.
#pragma once

#include "classlib/core/Types.h"

// True only when both files exist and are the same file.
bool IsSameExistingFile(cl::ustring_view a, cl::ustring_view b);
