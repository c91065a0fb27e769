/*
 * Turns a directory text into folder rows, a row index back into a path, and a found entry into
 * its row text or nothing. FolderChainItems and FolderItemPath both split the directory with
 * DrivePart, so they must be given the same directory for an index to mean the same folder.
 * FileListEntryText gets the asked bits from SearchAttributes. No function here keeps state or
 * reads the disk; each result follows from its arguments.
 */
#include "skin/adapter/model/files/FolderListItems.h"

#include "classlib/text/StrUtils.h"
#include "skin/adapter/model/files/DialogPaths.h"

namespace skinadapter {

namespace {

constexpr std::uint32_t kExcludedUnlessAsked = 0x02 | 0x04 | 0x08 | 0x10; // hidden, system, volume, folder

// The folder names after the drive part, in order.
std::vector<cl::ustring> FolderNames(cl::ustring_view rest) {
    std::vector<cl::ustring> names;
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t end = rest.find(u'\\', start);
        const cl::ustring_view name = rest.substr(start, end == cl::ustring_view::npos ? end : end - start);
        // Empty parts are skipped, so the leading "\" of "\a\b" and a trailing one add no row.
        if (!name.empty()) names.emplace_back(name);
        if (end == cl::ustring_view::npos) break;
        start = end + 1;
    }
    return names;
}

} // namespace

cl::ustring DrivePart(cl::ustring_view path) {
    if (path.size() >= 2 && path[1] == u':') return cl::ustring(path.substr(0, 2));
    if (path.size() < 2 || path[0] != u'\\' || path[1] != u'\\') return {};
    const std::size_t server = path.find(u'\\', 2);
    // A server without a share is returned whole, and so is a share with nothing after it, because
    // substr then runs to the end.
    if (server == cl::ustring_view::npos) return cl::ustring(path);
    const std::size_t share = path.find(u'\\', server + 1);
    return cl::ustring(path.substr(0, share));
}

std::vector<FolderListItem> FolderChainItems(cl::ustring_view directory) {
    const cl::ustring drive = DrivePart(directory);
    const std::vector<cl::ustring> names = FolderNames(directory.substr(drive.size()));
    std::vector<FolderListItem> items;
    items.push_back({drive + u"\\", names.empty() ? FolderItemKind::Current : FolderItemKind::Opened});
    for (std::size_t i = 0; i < names.size(); ++i)
        items.push_back({names[i], i + 1 == names.size() ? FolderItemKind::Current : FolderItemKind::Opened});
    return items;
}

cl::ustring FolderItemPath(cl::ustring_view directory, const std::vector<FolderListItem>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    const cl::ustring drive = DrivePart(directory);
    if (index == 0) return drive + u"\\";
    const FolderListItem& item = items[static_cast<std::size_t>(index)];
    // A closed row is a sub-folder of the directory, so its path comes from its text and not from
    // its position.
    if (item.Kind == FolderItemKind::Closed) return AppendPathName(directory, item.Text);
    if (item.Kind == FolderItemKind::Current) return cl::ustring(directory);
    // An opened parent: the path up to, not including, its (index + 1)-th "\".
    const cl::ustring_view rest = directory.substr(drive.size());
    // For "C:\a\b\c" and index 1 the rest is "\a\b\c"; the second "\" is at 2, which gives "C:\a".
    std::size_t at = 0;
    for (int seen = 0; at < rest.size(); ++at)
        if (rest[at] == u'\\' && ++seen == index + 1) break;
    return drive + cl::ustring(rest.substr(0, at));
}

std::uint32_t SearchAttributes(TbsFileType fileType) noexcept {
    std::uint32_t bits = 0;
    // The enum position is the bit number: bsftDirectory is 4 and gives 16. The loop ends at
    // bsftArchive, so bsftNormal sets no bit.
    for (int i = 0; i <= static_cast<int>(bsftArchive); ++i)
        if (fileType.Contains(static_cast<TbsFileAttr>(i))) bits |= 1u << i;
    return bits;
}

cl::ustring FileListEntryText(cl::ustring_view name, std::uint32_t attributes, TbsFileType fileType) {
    const std::uint32_t asked = SearchAttributes(fileType);
    // With only read-only asked (0x01), a hidden entry (0x02) keeps its bit under the mask and is
    // left out.
    if ((attributes & kExcludedUnlessAsked & ~asked) != 0) return {};
    if (!fileType.Contains(bsftNormal) && (attributes & asked) == 0) return {};
    if (attributes & 0x10) return cl::Concat({u"[", name, u"]"});
    return cl::ustring(name);
}

EditedPath SplitEditPath(cl::ustring_view text) {
    // The length check keeps a lone "[" or "]" from reaching the substr with a negative size.
    if (text.size() >= 2 && text.front() == u'[' && text.back() == u']')
        return {cl::ustring(text.substr(1, text.size() - 2)), {}};
    // "C:x.txt" splits into "C:" and "x.txt"; "C:\a\x.txt" into "C:\a" and "x.txt".
    const std::size_t cut = text.find_last_of(u"\\:");
    if (cut == cl::ustring_view::npos) return {{}, cl::ustring(text)};
    cl::ustring folder(text.substr(0, cut + 1));
    // "C:\a\" keeps its root backslash only.
    if (folder.size() > 1 && folder.back() == u'\\' && folder[folder.size() - 2] != u':') folder.pop_back();
    return {folder, cl::ustring(text.substr(cut + 1))};
}

bool HasWildCard(cl::ustring_view text) noexcept {
    return text.find_first_of(u"*?") != cl::ustring_view::npos;
}

} // namespace skinadapter
