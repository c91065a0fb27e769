// Where the program lives and where it keeps per-user files, and the program-
// relative path form that project files store ("..\" stands for the program folder).
#pragma once

#include "classlib/core/Types.h"

namespace xw {

// The program's own folder with its trailing separator, recorded at start-up.
const cl::ustring& ProgramDir();
void SetProgramDir(cl::ustring folder);

// The shell's folder of the given CSIDL number, '' when the shell knows none.
// Natively only the application-data folder exists.
cl::ustring SpecialFolderPath(int csidl);

// The current user's application-data folder (CSIDL_APPDATA), '' when the
// platform has none.
cl::ustring AppDataFolder();

// AppDataFolder\UVRO Software\name\ , created when missing; ProgramDir when it
// can be neither found nor created. Always ends with a separator.
cl::ustring UserDataDir(cl::ustring_view name);

cl::ustring ToProgramRelativePath(cl::ustring_view path);
cl::ustring FromProgramRelativePath(cl::ustring_view path);

} // namespace xw
