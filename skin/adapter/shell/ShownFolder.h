// The folder the directory and file lists show: a typed folder name made
// whole against the one shown, and the drive letter of a shown folder.
#pragma once

#include "classlib/core/Types.h"

namespace skinadapter {

// The existing folder that typed names from current, without a trailing
// backslash except at a drive's root; raises EInOutError when there is none.
cl::ustring EnteredFolder(const cl::ustring& current, const cl::ustring& typed);
// The folder's drive letter as written; '\0' for a folder on no drive.
char16_t FolderDrive(const cl::ustring& folder) noexcept;

} // namespace skinadapter
