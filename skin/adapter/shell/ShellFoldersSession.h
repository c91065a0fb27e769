// Starts the shell layer for a scope of the program's entry and stops it at
// the end, after OLE started and before it ends.
#pragma once

#include "skin/adapter/shell/ShellFolders.h"

namespace skinadapter {

class ShellFoldersSession {
public:
    ShellFoldersSession() { StartShellFolders(); }
    ~ShellFoldersSession() { StopShellFolders(); }
    ShellFoldersSession(const ShellFoldersSession&) = delete;
    ShellFoldersSession& operator=(const ShellFoldersSession&) = delete;
};

} // namespace skinadapter
