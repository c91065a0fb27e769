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
// A rooted text is used as it is ("\x" on the current folder's drive),
// anything else is taken relative to `folder`, with "." and ".." parts
// resolved; an existing folder is entered and anything else is a file name.
// Texts with "*" or "?" are masks; an empty text means nothing.
TypedTarget ResolveTypedText(cl::ustring_view folder, cl::ustring_view text, const FolderTest& isFolder);

// `path` shortened from its first folders ("C:\...\b\name", then
// "...\name", then "name") until width(text) <= maxWidth or nothing is left
// to cut.
cl::ustring ShortenPathForWidth(cl::ustring_view path, int maxWidth, const std::function<int(cl::ustring_view)>& width);

} // namespace skinadapter
