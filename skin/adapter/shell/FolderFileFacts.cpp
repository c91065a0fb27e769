#include "skin/adapter/shell/FolderFileFacts.h"

#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>

#include <shellapi.h>

#include <unordered_map>

namespace skinadapter {

namespace {

using FolderListing = std::unordered_map<cl::ustring, FileFacts>;

// Names as the file system compares them: without regard to letter case.
cl::ustring NameKey(const cl::ustring& name) {
    return cl::AnsiUpperCase(name);
}

FolderListing ListFolder(const cl::ustring& folder) {
    FolderListing listing;
    WIN32_FIND_DATAW data{};
    const HANDLE find = ::FindFirstFileExW(cl::WidePath(folder + u"*").c_str(), FindExInfoBasic, &data,
                                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) return listing;
    do {
        FileFacts facts;
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            facts.Size = static_cast<std::int64_t>((std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow);
        facts.Written = static_cast<std::int64_t>((std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) |
                                                  data.ftLastWriteTime.dwLowDateTime);
        listing.emplace(NameKey(cl::FromWide(data.cFileName)), facts);
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    return listing;
}

} // namespace

std::vector<FileFacts> ReadFileFacts(const std::vector<cl::ustring>& paths) {
    std::vector<FileFacts> facts(paths.size());
    std::unordered_map<cl::ustring, FolderListing> folders;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const cl::ustring& path = paths[i];
        const cl::ustring name = cl::ExtractFileName(path);
        if (name.empty()) continue;
        const cl::ustring folder = cl::ExtractFilePath(path);
        auto listed = folders.find(folder);
        if (listed == folders.end()) listed = folders.emplace(folder, ListFolder(folder)).first;
        const auto found = listed->second.find(NameKey(name));
        if (found != listed->second.end()) facts[i] = found->second;
    }
    return facts;
}

cl::ustring FileTypeNames::Of(const cl::ustring& path, bool folder) {
    if (path.empty()) return {};
    // The extension as written: the shell names an unknown type after it,
    // letter case and all.
    const std::pair<cl::ustring, bool> key{folder ? cl::ustring() : cl::ExtractFileExt(path), folder};
    const auto known = known_.find(key);
    if (known != known_.end()) return known->second;
    // The first file of the extension is asked by its own name: asked of the
    // extension alone, the shell under Wine names an unknown type otherwise
    // (".sav file" for "sav file").
    SHFILEINFOW info{};
    cl::ustring type;
    if (::SHGetFileInfoW(cl::WidePath(path).c_str(), 0, &info, sizeof info, SHGFI_TYPENAME))
        type = cl::FromWide(info.szTypeName);
    known_.emplace(key, type);
    return type;
}

} // namespace skinadapter
