// The folder the directory and file lists show: a typed folder name made
// whole against the one shown, the drive letter of a shown folder, and the
// entries of the folder that match a pattern.
#pragma once

#include "classlib/core/Types.h"

#include <cstdint>
#include <functional>

namespace skinadapter {

// The existing folder that typed names from current, without a trailing
// backslash except at a drive's root; raises EInOutError when there is none.
cl::ustring EnteredFolder(const cl::ustring& current, const cl::ustring& typed);
// The folder's drive letter as written; '\0' for a folder on no drive.
char16_t FolderDrive(const cl::ustring& folder) noexcept;
// Each entry that folder\pattern finds, in the file system's order, with its
// attribute bits; none when the folder cannot be read.
void ForEachFolderEntry(const cl::ustring& folder, const cl::ustring& pattern,
                        const std::function<void(const cl::ustring& name, std::uint32_t attributes)>& take);

} // namespace skinadapter
