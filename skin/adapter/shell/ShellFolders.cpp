/*
 * Keeps the desktop folder and the watcher lock in one process-wide state object, and builds the
 * shell look-ups around it. Path roots are parsed through that desktop folder, so
 * StartShellFolders must come first, while special folder names, find data and the open verb work
 * without it. Shell strings pass through one route that picks their storage form, converts them to
 * Unicode and then cleans them. Settings that belong to the whole process, the error mode and the
 * current folder, are changed only inside scope objects that put them back.
 */
#include "skin/adapter/shell/ShellFolders.h"

#include "classlib/core/ComRef.h"
#include "classlib/core/Exception.h"
#include "classlib/io/Paths.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/model/files/ShellNameText.h"

#include <shellapi.h>

#include <memory>

namespace skinadapter {

namespace {

struct ShellFolderState {
    cl::ComRef<IShellFolder> Desktop;
    cl::CriticalSection WatcherLock;
};

std::unique_ptr<ShellFolderState>& State() {
    static std::unique_ptr<ShellFolderState> state;
    return state;
}

// Keeps "insert a disk" boxes away while the shell looks at a drive.
class QuietShellDriveErrors {
public:
    // The error mode belongs to the whole process, so the old value is saved and put back as soon
    // as the scope ends.
    QuietShellDriveErrors() : old_(::SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    ~QuietShellDriveErrors() { ::SetErrorMode(old_); }
    QuietShellDriveErrors(const QuietShellDriveErrors&) = delete;
    QuietShellDriveErrors& operator=(const QuietShellDriveErrors&) = delete;

private:
    UINT old_;
};

cl::ustring NarrowShellText(const char* text, std::size_t maxLength) {
    // The length is bounded because the text may fill its space without a closing zero.
    std::size_t length = 0;
    while (length < maxLength && text[length] != 0) ++length;
    return cl::CodePage::System().ToUnicode(std::string_view(text, length));
}

// Only the STRRET_OFFSET form reads id; the other forms hold or point to their text themselves.
cl::ustring RawStrRetText(PCUITEMID_CHILD id, STRRET& text) {
    switch (text.uType) {
    case STRRET_WSTR: {
        cl::ustring result = text.pOleStr ? cl::FromWide(text.pOleStr) : cl::ustring();
        ::CoTaskMemFree(text.pOleStr);
        // Cleared after the free, so a second pass over the same record gives an empty text
        // instead of reading freed memory.
        text.pOleStr = nullptr;
        return result;
    }
    case STRRET_OFFSET: {
        // The offset counts bytes from the start of the item and must fall inside it. With cb 20
        // and offset 4, at most 16 bytes are read; offset 20 gives an empty text.
        if (!id || id->mkid.cb <= text.uOffset) return {};
        const char* start = reinterpret_cast<const char*>(id) + text.uOffset;
        return NarrowShellText(start, id->mkid.cb - text.uOffset);
    }
    case STRRET_CSTR:
        return NarrowShellText(text.cStr, sizeof text.cStr);
    default:
        return {};
    }
}

// Puts the current folder back when it goes, also after a failed verb.
class KeptCurrentFolder {
public:
    KeptCurrentFolder() : saved_(cl::GetCurrentDir()) {}
    ~KeptCurrentFolder() { cl::SetCurrentDir(saved_); }
    KeptCurrentFolder(const KeptCurrentFolder&) = delete;
    KeptCurrentFolder& operator=(const KeptCurrentFolder&) = delete;

private:
    cl::ustring saved_;
};

} // namespace

// Starts are not counted: a second call does nothing, and a single StopShellFolders ends the state
// for everyone.
void StartShellFolders() {
    if (State()) return;
    auto state = std::make_unique<ShellFolderState>();
    const HRESULT hr = ::SHGetDesktopFolder(state->Desktop.Put());
    if (FAILED(hr) || !state->Desktop) throw cl::EOleError(u"The desktop folder is not available", hr);
    // Stored only once the desktop folder is in hand, so a failed start leaves nothing behind and
    // can be tried again.
    State() = std::move(state);
}

void StopShellFolders() noexcept {
    State().reset();
}

bool ShellFoldersStarted() noexcept {
    return State() != nullptr;
}

// The reference is borrowed and ends with StopShellFolders; a caller that keeps the folder longer
// needs its own count.
IShellFolder& DesktopFolder() {
    if (!State()) throw cl::EInvalidPath(u"The shell folders are not started");
    return *State()->Desktop.Get();
}

cl::CriticalSection& ShellWatcherLock() {
    if (!State()) throw cl::EInvalidPath(u"The shell folders are not started");
    return State()->WatcherLock;
}

int RootFolderFromName(cl::ustring_view name) noexcept {
    struct Named {
        const char16_t* Name;
        int Csidl;
    };
    // The special folders a root may name, in the order of their names.
    static constexpr Named kRoots[] = {
        {u"rfDesktop", 0x00},        {u"rfMyComputer", 0x11},       {u"rfNetwork", 0x12},
        {u"rfRecycleBin", 0x0A},     {u"rfAppData", 0x1A},          {u"rfCommonDesktopDirectory", 0x19},
        {u"rfCommonPrograms", 0x17}, {u"rfCommonStartMenu", 0x16},  {u"rfCommonStartup", 0x18},
        {u"rfControlPanel", 0x03},   {u"rfDesktopDirectory", 0x10}, {u"rfFavorites", 0x06},
        {u"rfFonts", 0x14},          {u"rfInternet", 0x01},         {u"rfPersonal", 0x05},
        {u"rfPrinters", 0x04},       {u"rfPrintHood", 0x1B},        {u"rfPrograms", 0x02},
        {u"rfRecent", 0x08},         {u"rfSendTo", 0x09},           {u"rfStartMenu", 0x0B},
        {u"rfStartup", 0x07},        {u"rfTemplates", 0x15},
    };
    for (const Named& root : kRoots)
        if (cl::AnsiSameText(name, root.Name)) return root.Csidl;
    return -1;
}

ShellItemIdList ResolveRootPath(cl::ustring& root, const cl::ustring& oldRoot) {
    // Copied first because root is changed before the message is built: a failing "C:" is reported
    // as "C:", not as "C:\" or the old root.
    const cl::ustring failed = root;
    ShellItemIdList id;
    // The test is >= 0 because rfDesktop has the value 0. Names are tried before paths, so a text
    // equal to a root name is never parsed as a path.
    if (const int csidl = RootFolderFromName(root); csidl >= 0) {
        if (SUCCEEDED(::SHGetSpecialFolderLocation(nullptr, csidl, id.Put())) && id) return id;
        root = oldRoot;
        throw cl::EInvalidPath(u"Error setting path: \"" + failed + u"\"");
    }
    try {
        root = RootTextForParsing(root);
        // ParseDisplayName takes a writable buffer, hence a string of its own rather than a
        // constant pointer.
        std::wstring text = cl::WidePath(root);
        const HRESULT hr = DesktopFolder().ParseDisplayName(nullptr, nullptr, text.data(), nullptr, id.Put(), nullptr);
        // The empty text is never shown: the handler below replaces it with the full message after
        // restoring root.
        if (FAILED(hr) || !id) throw cl::EInvalidPath(u"");
    } catch (const cl::Exception&) {
        root = oldRoot;
        throw cl::EInvalidPath(u"Error setting path: \"" + failed + u"\"");
    }
    return id;
}

bool FolderHasItems(IShellFolder* folder, SHCONTF flags) noexcept {
    if (!folder) return false;
    QuietShellDriveErrors quiet;
    cl::ComRef<IEnumIDList> items;
    // A call can succeed and still give no enumerator, so the pointer is tested as well as the
    // result.
    if (FAILED(folder->EnumObjects(nullptr, flags, items.Put())) || !items) return false;
    PITEMID_CHILD first = nullptr;
    ULONG fetched = 0;
    // One item settles the answer, so the folder is not listed further. When nothing was fetched,
    // first stays null, which CoTaskMemFree accepts.
    const bool any = items->Next(1, &first, &fetched) == S_OK && fetched == 1;
    ::CoTaskMemFree(first);
    return any;
}

std::int64_t FindDataSize(const cl::ustring& path) {
    WIN32_FIND_DATAW data{};
    // A drive root such as "C:\" has no find data of its own, so it ends in the exception and not
    // in -1.
    const HANDLE find = ::FindFirstFileW(cl::WidePath(path).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        throw cl::EInvalidPath(u"Unable to retrieve folder details for \"" + path + u"\"");
    ::FindClose(find);
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -1;
    return FileSizeFromHalves(data.nFileSizeHigh, data.nFileSizeLow);
}

cl::ustring TextFromStrRet(PCUITEMID_CHILD id, STRRET& text) {
    return CleanShellName(RawStrRetText(id, text));
}

bool RunOpenVerb(const cl::ustring& fileName) {
    KeptCurrentFolder kept;
    const cl::ustring folder = cl::ExtractFileDir(fileName);
    // A bare file name has no folder part, and the current folder then stays as it is.
    if (!folder.empty()) cl::SetCurrentDir(folder);
    // Must outlive the ShellExecuteExW call, because lpFile points into its buffer.
    const std::wstring file = cl::WidePath(fileName);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ::ShellExecuteExW(&info) != FALSE;
}

// The verb pointer is stored, not copied, so a string must live until the command is invoked. It
// may also carry a command offset in place of a string.
CMINVOKECOMMANDINFO MakeCommandInfo(HWND owner, const char* verb) noexcept {
    CMINVOKECOMMANDINFO info{};
    info.cbSize = sizeof info;
    info.hwnd = owner;
    info.lpVerb = verb;
    info.nShow = SW_SHOWNORMAL;
    return info;
}

} // namespace skinadapter
