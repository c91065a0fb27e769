#include "skin/adapter/shell/ShellItems.h"

#include "classlib/core/Exception.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/shell/ComRef.h"
#include "skin/adapter/shell/ShellFolders.h"

#include <algorithm>

namespace skinadapter {

namespace {

ShellItemIdList AdoptBytes(ItemIdBytes* bytes) {
    if (!bytes) throw cl::EOutOfResources(u"No memory for an item-ID list");
    return ShellItemIdList(reinterpret_cast<PIDLIST_ABSOLUTE>(bytes));
}

const ItemIdBytes* BytesOf(PCIDLIST_ABSOLUTE id) {
    return reinterpret_cast<const ItemIdBytes*>(id);
}

bool IsDesktopList(PCIDLIST_ABSOLUTE id) {
    return !id || id->mkid.cb == 0;
}

// The folder object of an absolute list; empty when it cannot be bound.
ComRef<IShellFolder> BindShellFolder(PCIDLIST_ABSOLUTE id) {
    ComRef<IShellFolder> folder;
    IShellFolder& desktop = DesktopFolder();
    if (IsDesktopList(id)) {
        desktop.AddRef();
        *folder.Put() = &desktop;
        return folder;
    }
    if (FAILED(desktop.BindToObject(id, nullptr, IID_IShellFolder, folder.PutVoid()))) folder.Reset();
    return folder;
}

cl::ustring NameOf(PCIDLIST_ABSOLUTE id, SHGDNF flags) {
    if (IsDesktopList(id)) {
        STRRET text{};
        if (FAILED(DesktopFolder().GetDisplayNameOf(reinterpret_cast<PCUITEMID_CHILD>(id), flags, &text))) return {};
        return TextFromStrRet(reinterpret_cast<PCUITEMID_CHILD>(id), text);
    }
    ComRef<IShellFolder> parent;
    PCUITEMID_CHILD child = nullptr;
    if (FAILED(::SHBindToParent(id, IID_IShellFolder, parent.PutVoid(), &child)) || !parent) return {};
    STRRET text{};
    if (FAILED(parent->GetDisplayNameOf(child, flags, &text))) return {};
    return TextFromStrRet(child, text);
}

short CompareResult(HRESULT hr) {
    return static_cast<short>(HRESULT_CODE(hr));
}

} // namespace

ShellItemIdList CopyItemIdList(PCIDLIST_ABSOLUTE id) {
    if (!id) return DesktopItemIdList();
    return AdoptBytes(DuplicateItemIdList(BytesOf(id), ShellItemIdAllocator()));
}

ShellItemIdList ItemIdListOfPath(const cl::ustring& path) {
    cl::ustring root = path;
    return ResolveRootPath(root, path);
}

ShellItemIdList DesktopItemIdList() {
    return AdoptBytes(static_cast<ItemIdBytes*>(ShellItemIdAllocator().Alloc(sizeof(USHORT))));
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
    return NameOf(id, SHGDN_NORMAL);
}

cl::ustring ShellParsingName(PCIDLIST_ABSOLUTE id) {
    if (IsDesktopList(id)) return u"::desktop";
    return NameOf(id, SHGDN_FORPARSING);
}

cl::ustring ShellFileSystemPath(PCIDLIST_ABSOLUTE id) {
    if (IsDesktopList(id)) return {};
    wchar_t path[MAX_PATH] = L"";
    if (!::SHGetPathFromIDListW(id, path)) return {};
    return cl::FromWide(path);
}

bool SameShellItem(PCIDLIST_ABSOLUTE a, PCIDLIST_ABSOLUTE b) {
    if (IsDesktopList(a) || IsDesktopList(b)) return IsDesktopList(a) && IsDesktopList(b);
    const HRESULT hr = DesktopFolder().CompareIDs(0, a, b);
    return SUCCEEDED(hr) && CompareResult(hr) == 0;
}

std::vector<ShellItem> ShellChildren(PCIDLIST_ABSOLUTE folder, SHCONTF flags) {
    std::vector<ShellItem> items;
    ComRef<IShellFolder> shell = BindShellFolder(folder);
    if (!shell) return items;
    // Children come from the folder's own listing; an empty or unavailable
    // folder may answer with no enumerator at all.
    const UINT oldMode = ::SetErrorMode(SEM_FAILCRITICALERRORS);
    ComRef<IEnumIDList> list;
    const HRESULT hr = shell->EnumObjects(nullptr, flags, list.Put());
    std::vector<PITEMID_CHILD> children;
    if (SUCCEEDED(hr) && list) {
        PITEMID_CHILD child = nullptr;
        ULONG fetched = 0;
        while (list->Next(1, &child, &fetched) == S_OK && fetched == 1) children.push_back(child);
    }
    ::SetErrorMode(oldMode);
    std::stable_sort(children.begin(), children.end(), [&shell](PCUITEMID_CHILD a, PCUITEMID_CHILD b) {
        const HRESULT order = shell->CompareIDs(0, a, b);
        return SUCCEEDED(order) && CompareResult(order) < 0;
    });
    for (PITEMID_CHILD child : children) {
        ShellItem item;
        SFGAOF attributes = SFGAO_FOLDER | SFGAO_STREAM | SFGAO_FILESYSTEM;
        PCUITEMID_CHILD one = child;
        if (FAILED(shell->GetAttributesOf(1, &one, &attributes))) attributes = 0;
        item.IsFolder = (attributes & SFGAO_FOLDER) && !(attributes & SFGAO_STREAM);
        STRRET text{};
        if (SUCCEEDED(shell->GetDisplayNameOf(child, SHGDN_INFOLDER, &text))) item.Name = TextFromStrRet(child, text);
        ItemIdBytes* joined = JoinItemIdLists(IsDesktopList(folder) ? nullptr : BytesOf(folder),
                                              reinterpret_cast<const ItemIdBytes*>(child), ShellItemIdAllocator());
        ::CoTaskMemFree(child);
        if (!joined) continue;
        item.Id = ShellItemIdList(reinterpret_cast<PIDLIST_ABSOLUTE>(joined));
        item.Path = ShellFileSystemPath(item.Id.Get());
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace skinadapter
