/*
 * Turns one item's absolute item list into names, attributes, pictures, a rename or a launch by
 * passing it to the shell helpers on each call. Detail texts are kept instead: LoadColumnDetails
 * fills them through the detail interface of the folder the item is listed in, or from the file
 * itself, and DetailText then reads them, so loading must come first. A folder's detail interface
 * is looked for on first use by BindDetails, which both interface getters go through.
 */
#include "skin/adapter/shell/TbsShellFolder.h"

#include "classlib/core/Exception.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"

#include "classlib/text/LocaleText.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/shell/ShellFolders.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace skinadapter {

// The level is worked out once, here, as the parent's plus one, so an item under a level 2 parent
// is level 3.
TbsShellFolder::TbsShellFolder(const TbsShellFolder* parent, PCIDLIST_ABSOLUTE id, cl::ComRef<IShellFolder> folder)
    : parent_(parent), id_(CopyItemIdList(id)), level_(parent ? parent->Level() + 1 : 0), folder_(std::move(folder)) {}

// The detail interfaces and the loaded texts are left out: the copy looks for its own interfaces
// when first asked, and DetailText raises on it until its details are loaded.
TbsShellFolder::TbsShellFolder(const TbsShellFolder& other)
    : parent_(other.parent_), id_(CopyItemIdList(other.AbsoluteID())), level_(other.level_),
      folder_(cl::ComRef<IShellFolder>::Share(other.folder_.Get())), viewHandle_(other.viewHandle_) {}

PCUITEMID_CHILD TbsShellFolder::RelativeID() const noexcept {
    // The answer points into id_, so it must not be kept past a Rename, which replaces the list,
    // or past this object.
    return ::ILFindLastID(id_.Get());
}

cl::ustring TbsShellFolder::DisplayName() const {
    return ShellDisplayName(id_.Get());
}

cl::ustring TbsShellFolder::PathName() const {
    return ShellParsingName(id_.Get());
}

cl::ustring TbsShellFolder::FullObjectName() const {
    return ShellFileSystemPath(id_.Get());
}

bool TbsShellFolder::IsFolder() const {
    // An item list starting with a zero size is empty.
    if (id_.Get()->mkid.cb == 0) return true; // the desktop
    if (!(ShellItemAttributes(id_.Get(), SFGAO_FOLDER) & SFGAO_FOLDER)) return false;
    // Outside the file system the path is empty, so such a folder has no extension and stays a
    // folder.
    return !cl::AnsiSameText(cl::ExtractFileExt(FullObjectName()), u".zip");
}

bool TbsShellFolder::SubFolders() const {
    return ShellHasSubFolders(id_.Get());
}

TbsShellFolderCapabilities TbsShellFolder::Capabilities() const {
    return ShellCapabilities(id_.Get());
}

TbsShellFolderProperties TbsShellFolder::Properties() const {
    return ShellProperties(id_.Get());
}

int TbsShellFolder::ImageIndex(bool large, bool open) const {
    return ShellIconIndex(id_.Get(), large, open);
}

// id_ is replaced only once the shell has given a new list, so a refused or failed rename leaves
// the object naming the old item.
bool TbsShellFolder::Rename(const cl::ustring& name, HWND owner) {
    if (!Capabilities().Contains(TbsShellFolderCapability::fcCanRename)) return false;
    ShellItemIdList renamed = RenamedShellItem(id_.Get(), name, owner);
    if (!renamed) throw cl::Exception(u"Rename to " + name + u" failed");
    id_ = std::move(renamed);
    return true;
}

int TbsShellFolder::ExecuteDefault(HWND owner) const {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // With this flag the shell works from lpIDList and the item's context menu; as lpVerb stays
    // null, the default verb is run.
    info.fMask = SEE_MASK_INVOKEIDLIST;
    info.hwnd = owner;
    // The structure's field is a plain void pointer, so the const of the list has to be cast away.
    info.lpIDList = const_cast<ITEMIDLIST*>(static_cast<const ITEMIDLIST*>(id_.Get()));
    info.nShow = SW_SHOW;
    return ::ShellExecuteExW(&info) ? 1 : 0;
}

// The folder's detail view first; without one, the folder's second
// interface.
void TbsShellFolder::BindDetails() const {
    if (detailsBound_ || !folder_) return;
    // Set before the attempt, so a folder that offers neither interface is not asked again.
    detailsBound_ = true;
    // The window is the one held at the first asking; a SetViewHandle after that does not change
    // the interface already bound.
    if (FAILED(folder_->CreateViewObject(viewHandle_, IID_IShellDetails, details_.PutVoid()))) details_.Reset();
    // At most one of the two interfaces is ever held, which is why LoadColumnDetails can test them
    // one after the other.
    if (details_) return;
    folder2_ = folder_.Query<IShellFolder2>(IID_IShellFolder2);
}

IShellFolder2* TbsShellFolder::ShellFolder2() const {
    BindDetails();
    return folder2_.Get();
}

IShellDetails* TbsShellFolder::ShellDetails() const {
    BindDetails();
    return details_.Get();
}

namespace {

cl::ustring HexText(std::uint32_t value) {
    char buffer[16] = {};
    // A 32-bit value takes at most eight digits, which fits the buffer with its end mark; 123
    // gives "7B".
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(value));
    return cl::ustring(buffer, buffer + std::char_traits<char>::length(buffer));
}

// Serves both detail interfaces, as each has a GetDetailsOf with the same arguments. A column that
// fails still adds an empty text, so column n stays at position n - 1.
template <class Details>
std::vector<cl::ustring> ShellColumnTexts(Details& details, PCUITEMID_CHILD child, int count) {
    std::vector<cl::ustring> texts;
    for (int column = 1; column <= count; ++column) {
        SHELLDETAILS detail{};
        texts.push_back(SUCCEEDED(details.GetDetailsOf(child, static_cast<UINT>(column), &detail))
                            ? TextFromStrRet(child, detail.str)
                            : cl::ustring());
    }
    return texts;
}

} // namespace

// Size, extension, last write time and attribute bits from the file itself.
std::vector<cl::ustring> TbsShellFolder::FileDetails() const {
    WIN32_FIND_DATAW data{};
    const HANDLE find = ::FindFirstFileW(cl::WidePath(PathName()).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) {
        // Read before the message is built, since DisplayName asks the shell and could overwrite
        // the thread's last error.
        const DWORD error = ::GetLastError();
        throw cl::EInvalidPath(u"Unable to retrieve folder details for \"" + DisplayName() + u"\". Error code $" +
                               HexText(error));
    }
    ::FindClose(find);
    const bool directory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // The size comes in two halves: a high part of 1 and a low part of 0 give 4294967296.
    const std::int64_t size =
        directory ? -1 : static_cast<std::int64_t>((std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow);
    const std::int64_t written =
        (static_cast<std::int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    // The order here is the column order: DetailText(1) is the size and DetailText(4) the
    // attribute bits.
    return {cl::IntToStr(size), cl::ExtractFileExt(cl::FromWide(data.cFileName)),
            directory ? cl::ustring() : cl::FileTimeText(written),
            cl::IntToStr(static_cast<std::int64_t>(data.dwFileAttributes))};
}

void TbsShellFolder::LoadColumnDetails(const TbsShellFolder& rootFolder, HWND handle, int count) {
    // A count of 0 or less also ends here, with nothing loaded.
    if (static_cast<int>(detailTexts_.size()) >= count) return;
    detailTexts_.clear();
    viewHandle_ = handle;
    if (IShellFolder2* folder2 = rootFolder.ShellFolder2()) {
        detailTexts_ = ShellColumnTexts(*folder2, RelativeID(), count);
    } else if (IShellDetails* details = rootFolder.ShellDetails()) {
        detailTexts_ = ShellColumnTexts(*details, RelativeID(), count);
    } else if (rootFolder.Properties().Contains(TbsShellFolderProperty::fpFileSystem)) {
        detailTexts_ = FileDetails();
        // The file gives four texts: a count of 6 adds two empty ones, a count of 2 keeps only
        // size and extension.
        detailTexts_.resize(static_cast<std::size_t>(std::max(count, 0)));
    }
}

cl::ustring TbsShellFolder::DetailText(int index) const {
    if (detailTexts_.empty()) throw cl::Exception(DisplayName() + u": Missing call to LoadColumnDetails");
    // Columns count from 1: with four loaded, 4 reads the last and both 0 and 5 give an empty
    // text.
    if (index < 1 || index > static_cast<int>(detailTexts_.size())) return {};
    return detailTexts_[static_cast<std::size_t>(index - 1)];
}

} // namespace skinadapter
