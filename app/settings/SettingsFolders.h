// Where the settings file is looked for: the per-user folder, written and read
// first, and the program's folder, read when the user has no file yet. The
// window passes the real folders; tests pass temporary ones.
#pragma once

#include "classlib/core/Types.h"

namespace zyr {

struct SettingsFolders {
    cl::ustring userDir; // with or without a trailing separator
    cl::ustring programDir;
};

} // namespace zyr
