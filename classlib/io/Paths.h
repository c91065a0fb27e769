// File names and the file system: the name functions are pure text rules on the
// platform's separators; the rest calls the operating system behind this seam.
#pragma once

#include "classlib/core/Types.h"

// windows.h maps DeleteFile to DeleteFileW; ours must keep its own name. Files
// that need both include windows.h first.
#ifdef DeleteFile
#undef DeleteFile
#endif

namespace cl {

#ifdef _WIN32
inline constexpr char16_t PathDelim = u'\\';
inline constexpr char16_t DriveDelim = u':';
#else
inline constexpr char16_t PathDelim = u'/';
#endif

// The path part splits after the last separator (on Windows "\" or ":"); the
// extension starts at the last "." after it and includes the dot.
ustring ExtractFilePath(ustring_view fileName); // with the trailing separator
ustring ExtractFileDir(ustring_view fileName); // without it (unless a root)
ustring ExtractFileName(ustring_view fileName);
ustring ExtractFileExt(ustring_view fileName);
// Replaces the extension, or appends one when there is none.
ustring ChangeFileExt(ustring_view fileName, ustring_view extension);
ustring IncludeTrailingPathDelimiter(ustring_view path);
ustring ExcludeTrailingPathDelimiter(ustring_view path);

// "*" matches any run, "?" any one character; letters compare without case.
bool MatchesMask(ustring_view fileName, ustring_view mask);

bool FileExists(ustring_view fileName);
// Whether the file exists and carries the read-only mark: the attribute on
// Windows, natively no write permission for anybody.
bool IsReadOnlyFile(ustring_view fileName);
bool DirectoryExists(ustring_view directory);
// False when the file could not be deleted.
bool DeleteFile(ustring_view fileName);
bool CreateDir(ustring_view directory);
bool RemoveDir(ustring_view directory);
// Creates the directory and its missing parents; true when it exists afterwards.
bool ForceDirectories(ustring_view directory);
// Whether both names exist and are one file, compared by the file system's
// identity (device and file number), so links, letter case and relative parts
// do not hide it.
bool SameExistingFile(ustring_view a, ustring_view b);
// Replaces target by source in one step (the target may exist); false on failure.
bool RenameFileReplacing(ustring_view source, ustring_view target);

ustring GetCurrentDir();
bool SetCurrentDir(ustring_view directory);
// The user's folder for temporary files, with its trailing separator.
ustring TemporaryDir();

} // namespace cl
