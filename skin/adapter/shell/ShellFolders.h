// The shell layer's process-wide objects and look-ups. The desktop folder and
// the watcher lock are made by StartShellFolders and freed by
// StopShellFolders (OLE is initialised by the program's entry before); the
// look-ups raise cl::EInvalidPath or cl::EOleError and never leave a window
// procedure or callback themselves.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/sys/CriticalSection.h"
#include "skin/adapter/shell/ShellItemIdList.h"

#include <shlobj.h>

#include <cstdint>

namespace skinadapter {

void StartShellFolders();
void StopShellFolders() noexcept;
bool ShellFoldersStarted() noexcept;
// Raises cl::EInvalidPath before StartShellFolders.
IShellFolder& DesktopFolder();
// Held by the change watcher while it swaps its folders.
cl::CriticalSection& ShellWatcherLock();

// The CSIDL of a special folder's root name ("rfDesktop", "rfPersonal" ...,
// letter case aside); -1 for any other text.
int RootFolderFromName(cl::ustring_view name) noexcept;
// The item-ID list of a root text: a special folder's root name, or a path
// ("C:" is taken as "C:\"). On failure the
// text returns to oldRoot and cl::EInvalidPath is raised.
ShellItemIdList ResolveRootPath(cl::ustring& root, const cl::ustring& oldRoot);
// Whether the folder lists at least one item of the SHCONTF flags; a folder
// that answers with no enumerator (empty or unavailable) has none.
bool FolderHasItems(IShellFolder* folder, SHCONTF flags) noexcept;
// The size of a file in bytes from its find data, all 64 bits; -1 for a
// folder. Raises cl::EInvalidPath when there is no find data.
std::int64_t FindDataSize(const cl::ustring& path);
// The display text of a shell string, cleaned of "?" before digits; frees
// the string's own memory.
cl::ustring TextFromStrRet(PCUITEMID_CHILD id, STRRET& text);
// Runs the shell's "open" verb on a file from the file's own folder (without
// error boxes); the current folder is restored whatever the result.
bool RunOpenVerb(const cl::ustring& fileName);
// The command-info record the shell's context menus take, with its real size.
CMINVOKECOMMANDINFO MakeCommandInfo(HWND owner, const char* verb) noexcept;

} // namespace skinadapter
