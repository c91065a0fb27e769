// The platform's answer to where the program's executable lives and where the
// current user keeps application data; behind this seam so the rest is portable.
#pragma once

#include "classlib/core/Types.h"

namespace xw {

// The folder of the running executable, without a trailing separator; '' when unknown.
cl::ustring PlatformProgramFolder();

// The user's roaming application-data folder (natively the per-user configuration
// folder); '' when the platform reports none.
cl::ustring PlatformUserDataFolder();

} // namespace xw
