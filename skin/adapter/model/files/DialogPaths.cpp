/*
 * Works on path text alone and leaves questions about existing folders to a callback.
 * ResolveTypedText sorts typed text into blank, mask, folder or file; FullTypedPath makes it
 * absolute by splitting off a root and resolving the remaining parts against the shown folder.
 * RootOfPath is the base of most of this: it marks the part that ".." cannot remove and where
 * climbing to a parent stops. The other functions complete extensions, check names and shorten a
 * path for display.
 */
#include "skin/adapter/model/files/DialogPaths.h"

#include "skin/adapter/model/dialogs/FilterEntries.h"

#include <algorithm>
#include <vector>

namespace skinadapter {

namespace {

bool IsDriveLetterPrefix(cl::ustring_view path) noexcept {
    if (path.size() < 2 || path[1] != u':') return false;
    const char16_t c = path[0];
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The root part: "C:\", "\\server\share\" or "" for a relative path.
cl::ustring RootOfPath(cl::ustring_view path) {
    // The backslash is added even when the path lacks it, so the root of "C:" is longer than the
    // path itself; callers clamp with std::min before cutting it off.
    if (IsDriveLetterPrefix(path)) return cl::ustring(path.substr(0, 2)) + u'\\';
    if (path.size() > 2 && path[0] == u'\\' && path[1] == u'\\') {
        std::size_t end = path.find(u'\\', 2);
        // The second backslash found ends the share name, so "\\server\share\a" has the root
        // "\\server\share\".
        if (end != cl::ustring_view::npos) end = path.find(u'\\', end + 1);
        return end == cl::ustring_view::npos ? cl::ustring(path) + u'\\' : cl::ustring(path.substr(0, end + 1));
    }
    return {};
}

// Joins the folder parts of `rest` onto `root`, dropping "." and letting ".."
// remove the part before it (never the root).
cl::ustring JoinResolvedParts(const cl::ustring& root, cl::ustring_view rest) {
    std::vector<cl::ustring> parts;
    while (!rest.empty()) {
        const std::size_t cut = rest.find(u'\\');
        const cl::ustring part(rest.substr(0, cut));
        rest = cut == cl::ustring_view::npos ? cl::ustring_view() : rest.substr(cut + 1);
        if (part.empty() || part == u".") continue;
        if (part == u"..") {
            // With no part left, ".." is dropped: "a\..\..\b" on "C:\" gives "C:\b".
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    cl::ustring result = root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The first part needs no separator, because a root that is not empty already ends in one.
        if (i > 0) result += u'\\';
        result += parts[i];
    }
    return result;
}

bool SameDrive(cl::ustring_view a, cl::ustring_view b) noexcept {
    // Setting bit 0x20 folds letter case; this works because both characters are known to be
    // letters by then.
    return IsDriveLetterPrefix(a) && IsDriveLetterPrefix(b) && (a[0] | 0x20) == (b[0] | 0x20);
}

// "C:name" (no backslash after the colon) is relative to a folder on that
// drive: the folder shown when it is on the drive, else the drive's root
// (the one folder of another drive a dialog can know).
cl::ustring DriveRelativePath(cl::ustring_view folder, cl::ustring_view text) {
    const cl::ustring root = RootOfPath(text);
    // With "C:\Work" shown, "C:a.txt" becomes "C:\Work\a.txt"; with "D:\Work" shown it becomes
    // "C:\a.txt".
    if (!SameDrive(folder, text)) return JoinResolvedParts(root, text.substr(2));
    const cl::ustring folderRoot = RootOfPath(folder);
    return JoinResolvedParts(folderRoot,
                             AppendPathName(folder.substr(std::min(folderRoot.size(), folder.size())), text.substr(2)));
}

cl::ustring FullTypedPath(cl::ustring_view folder, cl::ustring_view typed) {
    // The file system takes "/" for "\"; the rules below know only "\".
    cl::ustring slashed(typed);
    std::replace(slashed.begin(), slashed.end(), u'/', u'\\');
    const cl::ustring_view text = slashed;
    // This must come before the root test, since RootOfPath would take "C:a.txt" for a path from
    // the drive's root.
    if (IsDriveLetterPrefix(text) && text.size() > 2 && text[2] != u'\\') return DriveRelativePath(folder, text);
    cl::ustring root = RootOfPath(text);
    if (!root.empty()) return JoinResolvedParts(root, text.substr(std::min(root.size(), text.size())));
    const cl::ustring folderRoot = RootOfPath(folder);
    // A single leading backslash keeps the drive or share but drops the folder: "\a" typed in
    // "C:\Work" gives "C:\a".
    if (!text.empty() && text[0] == u'\\') return JoinResolvedParts(folderRoot, text);
    return JoinResolvedParts(folderRoot, AppendPathName(folder.substr(folderRoot.size()), text));
}

bool IsBlankText(cl::ustring_view text) noexcept {
    return text.find_first_not_of(u' ') == cl::ustring_view::npos;
}

cl::ustring UpperAscii(cl::ustring_view text) {
    cl::ustring upper(text);
    for (char16_t& c : upper)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 0x20);
    return upper;
}

// "CON", "com1.txt", "nul .sav": the device names the platform keeps for
// itself, with or without an extension and trailing spaces.
bool IsDeviceName(cl::ustring_view part) {
    cl::ustring base = UpperAscii(part.substr(0, part.find(u'.')));
    while (!base.empty() && base.back() == u' ') base.pop_back();
    for (const char16_t* device : {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"})
        if (base == device) return true;
    // Exactly four characters are needed, so "COM10" and a bare "COM" are not device names.
    if (base.size() != 4 || (base.rfind(u"COM", 0) != 0 && base.rfind(u"LPT", 0) != 0)) return false;
    // The platform takes the superscript digits one to three for ports too.
    const char16_t digit = base[3];
    return (digit >= u'1' && digit <= u'9') || digit == u'\u00B9' || digit == u'\u00B2' || digit == u'\u00B3';
}

} // namespace

cl::ustring AppendPathName(cl::ustring_view dir, cl::ustring_view name) {
    cl::ustring result(dir);
    if (!result.empty() && result.back() != u'\\') result += u'\\';
    return result + cl::ustring(name);
}

int BackslashCount(cl::ustring_view text) noexcept {
    int count = 0;
    for (char16_t c : text) count += c == u'\\' ? 1 : 0;
    return count;
}

bool IsRootedPath(cl::ustring_view path) noexcept {
    return IsDriveLetterPrefix(path) || (path.size() > 1 && path[0] == u'\\' && path[1] == u'\\');
}

cl::ustring PathExtension(cl::ustring_view path) {
    // Searching for the separators too keeps a dot in a folder name from counting: "C:\a.b\c" has
    // no extension. The result includes its dot, and a name ending in a dot gives ".".
    const std::size_t dot = path.find_last_of(u".\\:");
    if (dot == cl::ustring_view::npos || path[dot] != u'.') return {};
    return cl::ustring(path.substr(dot));
}

cl::ustring ReplaceTrailingExtension(cl::ustring_view name, cl::ustring_view extension) {
    const std::size_t keep = name.size() - PathExtension(name).size();
    return cl::ustring(name.substr(0, keep)) + cl::ustring(extension);
}

cl::ustring CompleteFileName(cl::ustring_view name, cl::ustring_view filterMask, cl::ustring_view defaultExt) {
    if (name.empty() || !PathExtension(name).empty()) return cl::ustring(name);
    // The filter's extension wins over the default one. It is appended as it comes, while
    // defaultExt gets a dot put in front.
    const cl::ustring filterExt = MaskExtension(filterMask);
    if (!filterExt.empty()) return cl::ustring(name) + filterExt;
    if (!defaultExt.empty()) return cl::ustring(name) + u'.' + cl::ustring(defaultExt);
    return cl::ustring(name);
}

TypedTarget ResolveTypedText(cl::ustring_view folder, cl::ustring_view text, const FolderTest& isFolder) {
    if (IsBlankText(text)) return {};
    // Masks are recognised first and returned as typed, so they are neither resolved against the
    // folder nor passed to isFolder.
    if (text.find_first_of(u"*?") != cl::ustring_view::npos) return {TypedKind::Mask, cl::ustring(text)};
    const cl::ustring full = FullTypedPath(folder, text);
    if (isFolder && isFolder(full)) return {TypedKind::Folder, full};
    return {TypedKind::File, full};
}

bool NamesAFolder(cl::ustring_view text) noexcept {
    if (text.empty()) return false;
    if (text.back() == u'\\' || text.back() == u'/') return true;
    if (text.size() == 2 && IsDriveLetterPrefix(text)) return true;
    // "\\server" and "\\server\share" name no file: a share is a folder.
    return text.size() > 2 && text[0] == u'\\' && text[1] == u'\\' && BackslashCount(text) <= 3;
}

cl::ustring CharactersNotInNames(cl::ustring_view text) {
    cl::ustring found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // The one colon allowed is the second character after a drive letter, so "C:\a:b" reports
        // ":".
        const bool driveColon = c == u':' && i == 1 && IsDriveLetterPrefix(text);
        const bool bad =
            c < 0x20 || (c == u':' && !driveColon) || cl::ustring_view(u"<>\"|").find(c) != cl::ustring_view::npos;
        if (bad && found.find(c) == cl::ustring::npos) found += c;
    }
    return found;
}

cl::ustring ReservedDeviceName(cl::ustring_view text) {
    // Each part is tested, not just the last: "C:\nul\a.txt" returns "nul", spelled as typed.
    while (!text.empty()) {
        const std::size_t cut = text.find_first_of(u"\\/");
        const cl::ustring_view part = text.substr(0, cut);
        if (IsDeviceName(part)) return cl::ustring(part);
        text = cut == cl::ustring_view::npos ? cl::ustring_view() : text.substr(cut + 1);
    }
    return {};
}

cl::ustring FolderPartOf(cl::ustring_view path) {
    const std::size_t cut = path.find_last_of(u'\\');
    if (cut == cl::ustring_view::npos) return {};
    const cl::ustring root = RootOfPath(path);
    // A cut inside the root returns the whole root with its backslash: "C:\a" gives "C:\", while
    // "C:\a\b" gives "C:\a".
    if (cut + 1 <= root.size()) return root;
    return cl::ustring(path.substr(0, cut));
}

cl::ustring NearestOpenableFolder(cl::ustring_view path, std::size_t maxLength, const FolderTest& isFolder) {
    // Trailing backslashes go first, or the first step up from "C:\a\" would only give "C:\a"
    // again. The root keeps its own.
    cl::ustring folder(path);
    while (!folder.empty() && folder.size() > RootOfPath(folder).size() && folder.back() == u'\\') folder.pop_back();
    while (!folder.empty()) {
        // The length is tested first, so isFolder is not asked about a path over the limit.
        if (folder.size() <= maxLength && isFolder(folder)) return folder;
        const cl::ustring parent = FolderPartOf(folder);
        // The parent of a root is that root, so without this test the loop would never end.
        if (parent.size() >= folder.size()) return {};
        folder = parent;
    }
    return {};
}

cl::ustring ShortenPathForWidth(cl::ustring_view path, int maxWidth,
                                const std::function<int(cl::ustring_view)>& width) {
    const std::size_t nameStart = path.find_last_of(u"\\:");
    const cl::ustring name(nameStart == cl::ustring_view::npos ? path : path.substr(nameStart + 1));
    cl::ustring dir(nameStart == cl::ustring_view::npos ? cl::ustring_view() : path.substr(0, nameStart + 1));
    cl::ustring drive;
    if (IsDriveLetterPrefix(dir)) {
        drive = dir.substr(0, 2);
        dir.erase(0, 2);
    }
    cl::ustring result(path);
    // "C:\one\two\f.txt" shrinks to "C:\...\two\f.txt", "C:\...\f.txt", "...\f.txt" and then
    // "f.txt", stopping at the first that fits. The name is never cut, so the result can still be
    // too wide.
    while ((!dir.empty() || !drive.empty()) && width(result) > maxWidth) {
        if (dir == u"\\...\\") {
            drive.clear();
            dir = u"...\\";
        } else if (!dir.empty()) {
            // Cut the first real folder; an earlier cut left "...\" in front.
            const bool rooted = dir[0] == u'\\';
            cl::ustring rest = rooted ? dir.substr(1) : dir;
            // Removing the earlier mark lets the next cut take a real folder; otherwise the mark
            // itself would be cut and put back without end.
            if (rest.rfind(u"...\\", 0) == 0) rest.erase(0, 4);
            const std::size_t cut = rest.find(u'\\');
            if (rest.empty() || cut == cl::ustring::npos || cut + 1 == rest.size())
                dir = rooted && !rest.empty() ? u"\\...\\" : u"";
            else
                dir = (rooted ? u"\\...\\" : u"...\\") + rest.substr(cut + 1);
        } else {
            // Reached with dir empty: "C:\f.txt" first loses its backslash and then, here, its
            // drive.
            drive.clear();
        }
        result = drive + dir + name;
    }
    return result;
}

} // namespace skinadapter
