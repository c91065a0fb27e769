// The rows of the folder list and the file list as pure text: the chain of a
// folder (root, opened parents, the current folder) with the path behind each
// row, and which found entries the file list shows and how. Windows path
// rules: "C:\" or "\\server\share\" is a root.
#pragma once

#include "classlib/core/EnumSet.h"
#include "classlib/core/Types.h"

#include <cstdint>
#include <vector>

namespace skinadapter {

enum class FolderItemKind { Opened, Current, Closed };

struct FolderListItem {
    cl::ustring Text;
    FolderItemKind Kind = FolderItemKind::Closed;

    bool operator==(const FolderListItem&) const = default;
};

// "C:" of "C:\a", "\\server\share" of "\\server\share\a"; empty otherwise.
cl::ustring DrivePart(cl::ustring_view path);
// The rows down to directory: the root ("C:\", or the share opened), each
// parent opened and directory itself current; a root alone is current.
std::vector<FolderListItem> FolderChainItems(cl::ustring_view directory);
// The folder a row stands for: row 0 the root, a parent up to its own name,
// the current row directory itself, a sub-folder row directory + its text;
// empty beyond the rows.
cl::ustring FolderItemPath(cl::ustring_view directory, const std::vector<FolderListItem>& items, int index);

// The file list's kinds of entry; the first six are the search attributes
// 1, 2, 4, 8, 16, 32, bsftNormal has no bit and means plain files too.
enum class TbsFileAttr { bsftReadOnly, bsftHidden, bsftSystem, bsftVolumeID, bsftDirectory, bsftArchive, bsftNormal };
using TbsFileType = cl::EnumSet<TbsFileAttr>;
using enum TbsFileAttr;

std::uint32_t SearchAttributes(TbsFileType fileType) noexcept;
// The row text of a found entry ("[name]" for a folder), or empty when the
// file list leaves it out: a search leaves out hidden, system, volume and
// folder entries whose bits were not asked for, and without bsftNormal an
// entry must carry one of the asked bits.
cl::ustring FileListEntryText(cl::ustring_view name, std::uint32_t attributes, TbsFileType fileType);

// The parts of text typed into the file list's edit box, taken against the
// list's folder: a "[name]" row is a folder name; the name after the last
// "\" or ":" is the file part, the rest the folder part (empty: the list's
// folder).
struct EditedPath {
    cl::ustring FolderPart;
    cl::ustring FilePart;

    bool operator==(const EditedPath&) const = default;
};
EditedPath SplitEditPath(cl::ustring_view text);
bool HasWildCard(cl::ustring_view text) noexcept;

} // namespace skinadapter
