// Windows file-name text rules for the skinned file dialogs, kept as pure text
// so they build and are tested on every platform: "\" separates folders, "C:"
// names a drive and "\\server\share" a network root.
#pragma once

#include "classlib/core/Types.h"

#include <functional>

namespace skinadapter {

using FolderTest = std::function<bool(cl::ustring_view path)>;

// dir + name with exactly one backslash between them.
cl::ustring AppendPathName(cl::ustring_view dir, cl::ustring_view name);
int BackslashCount(cl::ustring_view text) noexcept;
// "C:\..." , "C:" or "\\server\share\...".
bool IsRootedPath(cl::ustring_view path) noexcept;
// ".ext" after the last dot of the last name part; empty without one.
cl::ustring PathExtension(cl::ustring_view path);

// `name` with its trailing extension, if any, replaced by `extension`; a name
// that merely contains the old extension text elsewhere keeps it.
cl::ustring ReplaceTrailingExtension(cl::ustring_view name, cl::ustring_view extension);

// The name the dialog returns for a typed or picked name: as it is when it
// has an extension, else with the chosen filter's extension, else with the
// default extension (without its dot), else as it is. The save dialog asks
// about overwriting exactly this name.
cl::ustring CompleteFileName(cl::ustring_view name, cl::ustring_view filterMask, cl::ustring_view defaultExt);

// What Enter in the file-name box means.
enum class TypedKind { Nothing, Mask, Folder, File };
struct TypedTarget {
    TypedKind Kind = TypedKind::Nothing;
    cl::ustring Path; // the mask, the folder to enter or the file's full name

    bool operator==(const TypedTarget&) const = default;
};
// A rooted text is used as it is ("\x" on the current folder's drive;
// "C:x" in the folder shown when it is on C:, else in C:'s root),
// "/" is taken for "\", anything else is taken relative to `folder`, with "." and ".." parts
// resolved; an existing folder is entered and anything else is a file name.
// Texts with "*" or "?" are masks; an empty or blank text means nothing.
TypedTarget ResolveTypedText(cl::ustring_view folder, cl::ustring_view text, const FolderTest& isFolder);

// A text that names a folder and no file: ending in "\", a drive ("D:") or
// a network share ("\\server\share").
bool NamesAFolder(cl::ustring_view text) noexcept;
// The characters of `text` that no file or folder name can hold, each once,
// in the order found ("<", ">", ":" past a drive, "\"", "|", control
// characters); empty when there are none. "*" and "?" are left to the masks.
cl::ustring CharactersNotInNames(cl::ustring_view text);
// The first part of `text` that is a device name ("con", "aux.sav", "LPT1"),
// as typed; empty when there is none.
cl::ustring ReservedDeviceName(cl::ustring_view text);
// The folder `path` lies in: "C:\d" for "C:\d\x", the root for "C:\x";
// empty for a bare name.
cl::ustring FolderPartOf(cl::ustring_view path);
// `path` or the nearest folder above it that is at most `maxLength`
// characters long and passes `isFolder`; empty when none does.
cl::ustring NearestOpenableFolder(cl::ustring_view path, std::size_t maxLength, const FolderTest& isFolder);

// `path` shortened from its first folders ("C:\...\b\name", then
// "...\name", then "name") until width(text) <= maxWidth or nothing is left
// to cut.
cl::ustring ShortenPathForWidth(cl::ustring_view path, int maxWidth, const std::function<int(cl::ustring_view)>& width);

} // namespace skinadapter
