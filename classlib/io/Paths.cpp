/*
 * Splits, joins and matches file names as plain text, and creates missing folders with the help of
 * those splits. The split functions scan backwards to the last separator or dot and return new
 * strings, so the named file need not exist. Only ForceDirectories touches the disk, calling
 * itself on the parent until a folder exists or no parent is left.
 */
#include "classlib/io/Paths.h"

#include "classlib/text/CaseFold.h"

namespace cl {

namespace {

bool IsPathDelimiter(char16_t c) {
#ifdef _WIN32
    return c == PathDelim || c == DriveDelim;
#else
    return c == PathDelim;
#endif
}

// Index of the last separator, or npos.
std::size_t LastDelimiter(ustring_view fileName) {
    for (std::size_t i = fileName.size(); i-- > 0;)
        if (IsPathDelimiter(fileName[i])) return i;
    return ustring_view::npos;
}

// Index of the extension's dot, or npos.
std::size_t ExtensionDot(ustring_view fileName) {
    for (std::size_t i = fileName.size(); i-- > 0;) {
        if (fileName[i] == u'.') return i;
        // A dot in a folder's name does not count, so the file c in a folder a.b has no extension.
        if (IsPathDelimiter(fileName[i])) break;
    }
    return ustring_view::npos;
}

// Works without recursion by remembering only the latest star: what an earlier star took can stay,
// since the latest one can absorb any further characters.
bool MatchFrom(ustring_view name, ustring_view mask) {
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starMask = ustring_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == u'*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == u'?' || FoldUpper(mask[m]) == FoldUpper(name[n]))) {
            ++m;
            ++n;
        } else if (starMask != ustring_view::npos) {
            // Lets the star take one more character and retries the rest of the mask. For "abcb"
            // against "*b", the b at index 1 matches first but leaves "cb" over, so the star grows
            // until the last b ends both.
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*') ++m;
    return m == mask.size();
}

} // namespace

ustring ExtractFilePath(ustring_view fileName) {
    const std::size_t i = LastDelimiter(fileName);
    return i == ustring_view::npos ? ustring() : ustring(fileName.substr(0, i + 1));
}

ustring ExtractFileDir(ustring_view fileName) {
    std::size_t i = LastDelimiter(fileName);
    if (i == ustring_view::npos) return {};
    // Keep the separator of a root ("\", "C:\", "/").
    if (i > 0 && fileName[i] == PathDelim && !IsPathDelimiter(fileName[i - 1])) return ustring(fileName.substr(0, i));
    return ustring(fileName.substr(0, i + 1));
}

ustring ExtractFileName(ustring_view fileName) {
    const std::size_t i = LastDelimiter(fileName);
    return ustring(i == ustring_view::npos ? fileName : fileName.substr(i + 1));
}

ustring ExtractFileExt(ustring_view fileName) {
    const std::size_t dot = ExtensionDot(fileName);
    return dot == ustring_view::npos ? ustring() : ustring(fileName.substr(dot));
}

ustring ChangeFileExt(ustring_view fileName, ustring_view extension) {
    const std::size_t dot = ExtensionDot(fileName);
    // The extension is appended as given and must bring its own dot: "a.txt" with "bak" becomes
    // "abak".
    ustring result(dot == ustring_view::npos ? fileName : fileName.substr(0, dot));
    result += extension;
    return result;
}

ustring IncludeTrailingPathDelimiter(ustring_view path) {
    ustring result(path);
    if (result.empty() || result.back() != PathDelim) result += PathDelim;
    return result;
}

ustring ExcludeTrailingPathDelimiter(ustring_view path) {
    ustring result(path);
    if (!result.empty() && result.back() == PathDelim) result.pop_back();
    return result;
}

bool MatchesMask(ustring_view fileName, ustring_view mask) {
    return MatchFrom(fileName, mask);
}

bool ForceDirectories(ustring_view directory) {
    if (directory.empty()) return false;
    if (DirectoryExists(directory)) return true;
    const ustring dir = ExcludeTrailingPathDelimiter(directory);
    // The input was a lone separator, which has no parent to create.
    if (dir.empty()) return DirectoryExists(directory);
    const ustring parent = ExtractFileDir(dir);
    // A bare drive such as "C:" is its own parent, so the comparison with dir ends the recursion.
    if (!parent.empty() && parent != dir && !ForceDirectories(parent)) return false;
    // Another process may have created it meanwhile.
    return CreateDir(dir) || DirectoryExists(dir);
}

} // namespace cl
