#include "skin/adapter/shell/ShellItems.h"

#include "classlib/core/ComRef.h"
#include "classlib/core/Exception.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/model/files/HintedStableOrder.h"
#include "skin/adapter/shell/ShellFolders.h"

#include <shellapi.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace skinadapter {

namespace {

ShellItemIdList AdoptIdBytes(ItemIdBytes* bytes) {
    if (!bytes) throw cl::EOutOfResources(u"No memory for an item-ID list");
    return ShellItemIdList(reinterpret_cast<PIDLIST_ABSOLUTE>(bytes));
}

const ItemIdBytes* IdBytesOf(PCIDLIST_ABSOLUTE id) {
    return reinterpret_cast<const ItemIdBytes*>(id);
}

bool IsDesktopIdList(PCIDLIST_ABSOLUTE id) {
    return !id || id->mkid.cb == 0;
}

cl::ustring ShellNameOfId(PCIDLIST_ABSOLUTE id, SHGDNF flags) {
    if (IsDesktopIdList(id)) {
        STRRET text{};
        if (FAILED(DesktopFolder().GetDisplayNameOf(reinterpret_cast<PCUITEMID_CHILD>(id), flags, &text))) return {};
        return TextFromStrRet(reinterpret_cast<PCUITEMID_CHILD>(id), text);
    }
    cl::ComRef<IShellFolder> parent;
    PCUITEMID_CHILD child = nullptr;
    if (FAILED(::SHBindToParent(id, IID_IShellFolder, parent.PutVoid(), &child)) || !parent) return {};
    STRRET text{};
    if (FAILED(parent->GetDisplayNameOf(child, flags, &text))) return {};
    return TextFromStrRet(child, text);
}

short ShellCompareResult(HRESULT hr) {
    return static_cast<short>(HRESULT_CODE(hr));
}

} // namespace

cl::ComRef<IShellFolder> BindShellFolder(PCIDLIST_ABSOLUTE id) {
    IShellFolder& desktop = DesktopFolder();
    if (IsDesktopIdList(id)) return cl::ComRef<IShellFolder>::Share(&desktop);
    cl::ComRef<IShellFolder> folder;
    if (FAILED(desktop.BindToObject(id, nullptr, IID_IShellFolder, folder.PutVoid()))) folder.Reset();
    return folder;
}

ShellItemIdList CopyItemIdList(PCIDLIST_ABSOLUTE id) {
    if (!id) return DesktopItemIdList();
    return AdoptIdBytes(DuplicateItemIdList(IdBytesOf(id), ShellItemIdAllocator()));
}

ShellItemIdList ItemIdListOfPath(const cl::ustring& path) {
    cl::ustring root = path;
    return ResolveRootPath(root, path);
}

ShellItemIdList DesktopItemIdList() {
    return AdoptIdBytes(static_cast<ItemIdBytes*>(ShellItemIdAllocator().Alloc(sizeof(USHORT))));
}

ShellItemIdList SpecialFolderItemIdList(int csidl) {
    ShellItemIdList id;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, csidl, id.Put()))) return {};
    return id;
}

ShellItemIdList ParentItemIdList(PCIDLIST_ABSOLUTE id) {
    ShellItemIdList parent = CopyItemIdList(id);
    CutLastItemId(reinterpret_cast<ItemIdBytes*>(parent.Get()));
    return parent;
}

cl::ustring ShellDisplayName(PCIDLIST_ABSOLUTE id) {
    return ShellNameOfId(id, SHGDN_NORMAL);
}

cl::ustring ShellParsingName(PCIDLIST_ABSOLUTE id) {
    if (IsDesktopIdList(id)) return u"::desktop";
    return ShellNameOfId(id, SHGDN_FORPARSING);
}

cl::ustring ShellFileSystemPath(PCIDLIST_ABSOLUTE id) {
    wchar_t path[MAX_PATH] = L"";
    // The desktop the user sees is a folder on the disk.
    if (IsDesktopIdList(id))
        return SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path))
                   ? cl::FromWide(path)
                   : cl::ustring();
    if (!::SHGetPathFromIDListW(id, path)) return {};
    return cl::FromWide(path);
}

bool SameShellItem(PCIDLIST_ABSOLUTE a, PCIDLIST_ABSOLUTE b) {
    if (IsDesktopIdList(a) || IsDesktopIdList(b)) return IsDesktopIdList(a) && IsDesktopIdList(b);
    const HRESULT hr = DesktopFolder().CompareIDs(0, a, b);
    return SUCCEEDED(hr) && ShellCompareResult(hr) == 0;
}

SHCONTF ShellContentFlags(TShellObjectTypes types) noexcept {
    SHCONTF flags = 0;
    if (types.Contains(otFolders)) flags |= SHCONTF_FOLDERS;
    if (types.Contains(otNonFolders)) flags |= SHCONTF_NONFOLDERS;
    if (types.Contains(otHidden)) flags |= SHCONTF_INCLUDEHIDDEN;
    return flags;
}

namespace {

// A child's own name on the disk: its parsing name within the folder, which
// the shell gives whole. The find data the shell keeps in a child's item ID
// spell the name in the system's 8-bit code page, with the letters it lacks
// replaced or simplified; a path made from them names no file. Empty when
// the shell gives no plain name.
cl::ustring ChildFileName(IShellFolder& folder, PCUITEMID_CHILD child) {
    STRRET text{};
    if (FAILED(folder.GetDisplayNameOf(child, SHGDN_INFOLDER | SHGDN_FORPARSING, &text))) return {};
    cl::ustring name = TextFromStrRet(child, text);
    if (name.find_first_of(u"\\/:") != cl::ustring::npos) return {};
    return name;
}

// A child as listed, with what the shell's order is guessed from.
struct ListedChild {
    PITEMID_CHILD Id;
    SFGAOF Attributes;
    cl::ustring FileName;
    std::string SortKey;
};

// The bytes by which the user's locale orders names regardless of case.
std::string NameSortKey(const cl::ustring& name) {
    if (name.empty()) return {};
    const wchar_t* wide = cl::WideText(name);
    const int length = static_cast<int>(name.size());
    const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    const int size = ::LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, wide, length, nullptr, 0, nullptr, nullptr, 0);
    if (size <= 0) return {};
    std::string key(static_cast<std::size_t>(size), '\0');
    ::LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, wide, length, reinterpret_cast<LPWSTR>(key.data()), size, nullptr,
                    nullptr, 0);
    return key;
}

// Folders first, then names by the locale: the shell's order of the
// children of a folder on the disk, as a rule.
bool LikelyBefore(const ListedChild& a, const ListedChild& b) {
    const bool aFolder = (a.Attributes & SFGAO_FOLDER) != 0, bFolder = (b.Attributes & SFGAO_FOLDER) != 0;
    if (aFolder != bFolder) return aFolder;
    return a.SortKey < b.SortKey;
}

cl::ustring ExtensionOf(const cl::ustring& name) {
    const std::size_t dot = name.rfind(u'.');
    return dot == cl::ustring::npos ? cl::ustring() : name.substr(dot);
}

// The extensions the platform's classes name, each in lower case with its
// dot: registry names are matched without case.
std::set<cl::ustring> RegisteredExtensionNames() {
    std::set<cl::ustring> names;
    std::array<wchar_t, 256> name{};
    for (DWORD index = 0;; ++index) {
        DWORD length = static_cast<DWORD>(name.size());
        const LSTATUS status =
            ::RegEnumKeyExW(HKEY_CLASSES_ROOT, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_MORE_DATA) continue;
        if (status != ERROR_SUCCESS) break;
        if (length > 1 && name[0] == L'.') names.insert(cl::AnsiLowerCase(cl::FromWide(name.data(), length)));
    }
    return names;
}

// The names of one folder's children. The shell shows a file by its name,
// with or without the extension as the file's type says, so asking it once
// per extension answers for every file of that extension; folders and items
// outside the file system are asked one by one.
class ChildNames {
public:
    explicit ChildNames(IShellFolder& folder) : folder_(folder) {}

    cl::ustring Of(PCUITEMID_CHILD child, const cl::ustring& fileName, bool isFile) {
        if (!isFile || fileName.empty()) return Asked(child);
        const cl::ustring extension = ExtensionOf(fileName);
        const auto known = showsExtension_.find(extension);
        if (known != showsExtension_.end()) return known->second ? fileName : Stem(fileName, extension);
        // Extensions no one registers are one kind to the shell: a folder of
        // thousands of them is asked once, not once per extension.
        const bool registered = extension.empty() || registered_.Contains(extension);
        if (!registered && unregisteredShows_) {
            showsExtension_.emplace(extension, *unregisteredShows_);
            return *unregisteredShows_ ? fileName : Stem(fileName, extension);
        }
        cl::ustring name = Asked(child);
        // A name that is neither form decides nothing for the next file.
        std::optional<bool> shows;
        if (name == fileName)
            shows = true;
        else if (!extension.empty() && name == Stem(fileName, extension))
            shows = false;
        if (shows) showsExtension_.emplace(extension, *shows);
        if (!registered) unregisteredShows_ = shows;
        return name;
    }

private:
    static cl::ustring Stem(const cl::ustring& fileName, const cl::ustring& extension) {
        return fileName.substr(0, fileName.size() - extension.size());
    }

    cl::ustring Asked(PCUITEMID_CHILD child) {
        STRRET text{};
        if (FAILED(folder_.GetDisplayNameOf(child, SHGDN_INFOLDER, &text))) return {};
        return TextFromStrRet(child, text);
    }

    IShellFolder& folder_;
    RegisteredExtensions registered_;
    std::map<cl::ustring, bool> showsExtension_;
    std::optional<bool> unregisteredShows_; // whether such a name shows its extension, once known
};

} // namespace

std::vector<ShellItem> ShellChildren(PCIDLIST_ABSOLUTE folder, SHCONTF flags) {
    std::vector<ShellItem> items;
    cl::ComRef<IShellFolder> shell = BindShellFolder(folder);
    if (!shell) return items;
    // Children come from the folder's own listing; an empty or unavailable
    // folder may answer with no enumerator at all.
    const UINT oldMode = ::SetErrorMode(SEM_FAILCRITICALERRORS);
    cl::ComRef<IEnumIDList> list;
    const HRESULT hr = shell->EnumObjects(nullptr, flags, list.Put());
    std::vector<PITEMID_CHILD> children;
    if (SUCCEEDED(hr) && list) {
        // Asked for many at a time: a large folder is read in few calls.
        std::array<PITEMID_CHILD, 256> batch{};
        ULONG fetched = 0;
        HRESULT next = S_OK;
        while (next == S_OK) {
            fetched = 0;
            next = list->Next(static_cast<ULONG>(batch.size()), batch.data(), &fetched);
            if (FAILED(next)) break;
            children.insert(children.end(), batch.begin(), batch.begin() + std::min<ULONG>(fetched, batch.size()));
        }
    }
    ::SetErrorMode(oldMode);
    // A child of a folder on the disk is on the disk under its own name: its
    // path is the folder's and that name, without the shell's path look-up
    // per item.
    const cl::ustring folderPath = IsDesktopIdList(folder) ? cl::ustring() : ShellFileSystemPath(folder);
    const cl::ustring pathPrefix = folderPath.empty() ? cl::ustring() : cl::IncludeTrailingPathDelimiter(folderPath);
    std::vector<ListedChild> listed;
    listed.reserve(children.size());
    for (PITEMID_CHILD child : children) {
        ListedChild entry{child, SFGAO_FOLDER | SFGAO_STREAM | SFGAO_FILESYSTEM, {}, {}};
        PCUITEMID_CHILD one = child;
        if (FAILED(shell->GetAttributesOf(1, &one, &entry.Attributes))) entry.Attributes = 0;
        if ((entry.Attributes & SFGAO_FILESYSTEM) && !folderPath.empty())
            entry.FileName = ChildFileName(*shell.Get(), child);
        entry.SortKey = NameSortKey(entry.FileName);
        listed.push_back(std::move(entry));
    }
    // In the shell's own order, found with one comparison per neighbour
    // where names sort as the shell sorts them.
    const std::vector<std::size_t> order = HintedStableOrder(
        listed.size(), [&listed](std::size_t a, std::size_t b) { return LikelyBefore(listed[a], listed[b]); },
        [&shell, &listed](std::size_t a, std::size_t b) {
            const HRESULT relation = shell->CompareIDs(0, listed[a].Id, listed[b].Id);
            return SUCCEEDED(relation) ? static_cast<int>(ShellCompareResult(relation)) : 0;
        });
    items.reserve(listed.size());
    ChildNames names(*shell.Get());
    for (const std::size_t index : order) {
        ShellItem item;
        const PITEMID_CHILD child = listed[index].Id;
        const SFGAOF attributes = listed[index].Attributes;
        item.IsFolder = (attributes & SFGAO_FOLDER) && !(attributes & SFGAO_STREAM);
        const cl::ustring& fileName = listed[index].FileName;
        const bool onDisk = !fileName.empty();
        item.Name = names.Of(child, fileName, onDisk && !item.IsFolder);
        ItemIdBytes* joined = JoinItemIdLists(IsDesktopIdList(folder) ? nullptr : IdBytesOf(folder),
                                              reinterpret_cast<const ItemIdBytes*>(child), ShellItemIdAllocator());
        ::CoTaskMemFree(child);
        if (!joined) continue;
        item.Id = ShellItemIdList(reinterpret_cast<PIDLIST_ABSOLUTE>(joined));
        item.Path = onDisk ? pathPrefix + fileName : ShellFileSystemPath(item.Id.Get());
        items.push_back(std::move(item));
    }
    return items;
}

bool IsRegisteredExtension(const cl::ustring& extension) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, cl::WidePath(extension).c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

bool RegisteredExtensions::Contains(const cl::ustring& extension) {
    constexpr int kAskedOneByOne = 32;
    if (!all_) {
        if (++asked_ <= kAskedOneByOne) return IsRegisteredExtension(extension);
        all_ = RegisteredExtensionNames();
    }
    return all_->count(cl::AnsiLowerCase(extension)) > 0;
}

int ShellIconIndex(PCIDLIST_ABSOLUTE id, bool large, bool open) {
    SHFILEINFOW info{};
    const UINT flags = SHGFI_PIDL | SHGFI_SYSICONINDEX | (large ? 0 : SHGFI_SMALLICON) | (open ? SHGFI_OPENICON : 0);
    const ShellItemIdList desktop = id ? ShellItemIdList() : DesktopItemIdList();
    if (!::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(id ? id : desktop.Get()), 0, &info, sizeof info, flags)) return -1;
    return info.iIcon;
}

HIMAGELIST SystemImageList(bool large) noexcept {
    SHFILEINFOW info{};
    return reinterpret_cast<HIMAGELIST>(
        ::SHGetFileInfoW(L"C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | (large ? 0 : SHGFI_SMALLICON)));
}

SFGAOF ShellItemAttributes(PCIDLIST_ABSOLUTE id, SFGAOF wanted) {
    if (IsDesktopIdList(id)) return 0;
    cl::ComRef<IShellFolder> parent;
    PCUITEMID_CHILD child = nullptr;
    if (FAILED(::SHBindToParent(id, IID_IShellFolder, parent.PutVoid(), &child)) || !parent) return 0;
    SFGAOF attributes = wanted;
    if (FAILED(parent->GetAttributesOf(1, &child, &attributes))) return 0;
    return attributes & wanted;
}

namespace {

template <class Set, class Member>
Set SetFromAttributes(SFGAOF attributes, std::initializer_list<std::pair<Member, SFGAOF>> table) {
    Set set;
    for (const auto& [member, bit] : table)
        if (attributes & bit) set.Include(member);
    return set;
}

} // namespace

TbsShellFolderCapabilities ShellCapabilities(PCIDLIST_ABSOLUTE id) {
    using enum TbsShellFolderCapability;
    const std::initializer_list<std::pair<TbsShellFolderCapability, SFGAOF>> table{
        {fcCanCopy, SFGAO_CANCOPY},          {fcCanDelete, SFGAO_CANDELETE}, {fcCanLink, SFGAO_CANLINK},
        {fcCanMove, SFGAO_CANMOVE},          {fcCanRename, SFGAO_CANRENAME}, {fcDropTarget, SFGAO_DROPTARGET},
        {fcHasPropSheet, SFGAO_HASPROPSHEET}};
    SFGAOF wanted = 0;
    for (const auto& entry : table) wanted |= entry.second;
    return SetFromAttributes<TbsShellFolderCapabilities>(ShellItemAttributes(id, wanted), table);
}

TbsShellFolderProperties ShellProperties(PCIDLIST_ABSOLUTE id) {
    using enum TbsShellFolderProperty;
    const std::initializer_list<std::pair<TbsShellFolderProperty, SFGAOF>> table{
        {fpCut, SFGAO_GHOSTED},         {fpIsLink, SFGAO_LINK},           {fpReadOnly, SFGAO_READONLY},
        {fpShared, SFGAO_SHARE},        {fpFileSystem, SFGAO_FILESYSTEM}, {fpFileSystemAncestor, SFGAO_FILESYSANCESTOR},
        {fpRemovable, SFGAO_REMOVABLE}, {fpValidate, SFGAO_VALIDATE}};
    // Asked in two rounds, the cheap attributes apart from those that may
    // touch the medium.
    const SFGAOF first = ShellItemAttributes(id, SFGAO_GHOSTED | SFGAO_LINK | SFGAO_READONLY | SFGAO_SHARE);
    const SFGAOF second =
        ShellItemAttributes(id, SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR | SFGAO_REMOVABLE | SFGAO_VALIDATE);
    return SetFromAttributes<TbsShellFolderProperties>(first | second, table);
}

bool ShellHasSubFolders(PCIDLIST_ABSOLUTE id) {
    return ShellItemAttributes(id, SFGAO_HASSUBFOLDER) != 0;
}

ShellItemIdList RenamedShellItem(PCIDLIST_ABSOLUTE id, const cl::ustring& name, HWND owner) {
    cl::ComRef<IShellFolder> parent;
    PCUITEMID_CHILD child = nullptr;
    if (FAILED(::SHBindToParent(id, IID_IShellFolder, parent.PutVoid(), &child)) || !parent) return {};
    PITEMID_CHILD renamed = nullptr;
    if (FAILED(parent->SetNameOf(owner, child, cl::WideText(name), SHGDN_INFOLDER, &renamed)) || !renamed) return {};
    const ShellItemIdList parentId = ParentItemIdList(id);
    ShellItemIdList result(::ILCombine(parentId.Get(), renamed));
    ::CoTaskMemFree(renamed);
    return result;
}

namespace {

cl::ComRef<IShellFolder2> BindShellFolder2(PCIDLIST_ABSOLUTE folder) {
    return BindShellFolder(folder).Query<IShellFolder2>(IID_IShellFolder2);
}

} // namespace

std::vector<ShellDetailColumn> ShellDetailColumns(PCIDLIST_ABSOLUTE folder) {
    std::vector<ShellDetailColumn> columns;
    cl::ComRef<IShellFolder2> folder2 = BindShellFolder2(folder);
    if (!folder2) return columns;
    bool sawDefault = false;
    for (UINT i = 0; i < 64; ++i) {
        SHELLDETAILS details{};
        if (FAILED(folder2->GetDetailsOf(nullptr, i, &details))) break;
        const cl::ustring caption = TextFromStrRet(nullptr, details.str);
        SHCOLSTATEF state = 0;
        const bool byDefault = SUCCEEDED(folder2->GetDefaultColumnState(i, &state)) && (state & SHCOLSTATE_ONBYDEFAULT);
        // The default columns come first; the first column after them ends the row.
        if (sawDefault && !byDefault) break;
        sawDefault = sawDefault || byDefault;
        if (caption.empty()) continue;
        const bool again = std::any_of(columns.begin(), columns.end(), [&caption](const ShellDetailColumn& c) {
            return cl::AnsiSameText(c.Caption, caption);
        });
        if (again) break;
        columns.push_back({caption, details.fmt & LVCFMT_JUSTIFYMASK, std::max(details.cxChar, 4)});
    }
    return columns;
}

} // namespace skinadapter
