// The platform's answer to where the program's executable lives and where the
// current user keeps application data; behind this seam so the rest is portable.
#pragma once

#include "classlib/core/Types.h"

namespace xw {

// The folder of the running executable, without a trailing separator; '' when unknown.
cl::ustring PlatformProgramFolder();

// The shell's number of the user's roaming application-data folder.
constexpr int kCsidlAppData = 26;

// The shell's folder of the given CSIDL number as it is now, '' when the shell
// reports failure. Natively the one folder known is the application-data folder,
// the per-user configuration folder.
cl::ustring PlatformSpecialFolder(int csidl);

} // namespace xw
