#include "skin/adapter/model/files/DialogPaths.h"

#include "skin/adapter/model/dialogs/FilterEntries.h"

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
    if (IsDriveLetterPrefix(path)) return cl::ustring(path.substr(0, 2)) + u'\\';
    if (path.size() > 2 && path[0] == u'\\' && path[1] == u'\\') {
        std::size_t end = path.find(u'\\', 2);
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
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    cl::ustring result = root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += u'\\';
        result += parts[i];
    }
    return result;
}

cl::ustring FullTypedPath(cl::ustring_view folder, cl::ustring_view text) {
    cl::ustring root = RootOfPath(text);
    if (!root.empty()) return JoinResolvedParts(root, text.substr(std::min(root.size(), text.size())));
    const cl::ustring folderRoot = RootOfPath(folder);
    if (!text.empty() && text[0] == u'\\') return JoinResolvedParts(folderRoot, text);
    return JoinResolvedParts(folderRoot, AppendPathName(folder.substr(folderRoot.size()), text));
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
    const cl::ustring filterExt = MaskExtension(filterMask);
    if (!filterExt.empty()) return cl::ustring(name) + filterExt;
    if (!defaultExt.empty()) return cl::ustring(name) + u'.' + cl::ustring(defaultExt);
    return cl::ustring(name);
}

TypedTarget ResolveTypedText(cl::ustring_view folder, cl::ustring_view text, const FolderTest& isFolder) {
    if (text.empty()) return {};
    if (text.find_first_of(u"*?") != cl::ustring_view::npos) return {TypedKind::Mask, cl::ustring(text)};
    const cl::ustring full = FullTypedPath(folder, text);
    if (isFolder && isFolder(full)) return {TypedKind::Folder, full};
    return {TypedKind::File, full};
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
    while ((!dir.empty() || !drive.empty()) && width(result) > maxWidth) {
        if (dir == u"\\...\\") {
            drive.clear();
            dir = u"...\\";
        } else if (!dir.empty()) {
            // Cut the first real folder; an earlier cut left "...\" in front.
            const bool rooted = dir[0] == u'\\';
            cl::ustring rest = rooted ? dir.substr(1) : dir;
            if (rest.rfind(u"...\\", 0) == 0) rest.erase(0, 4);
            const std::size_t cut = rest.find(u'\\');
            if (rest.empty() || cut == cl::ustring::npos || cut + 1 == rest.size())
                dir = rooted && !rest.empty() ? u"\\...\\" : u"";
            else
                dir = (rooted ? u"\\...\\" : u"...\\") + rest.substr(cut + 1);
        } else {
            drive.clear();
        }
        result = drive + dir + name;
    }
    return result;
}

} // namespace skinadapter
