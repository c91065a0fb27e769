#include "skin/adapter/shell/TbsShellChangeThread.h"

#include "classlib/sys/SystemError.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/shell/ShellFolders.h"

#include <cstdint>

namespace skinadapter {

TbsShellChangeThread::TbsShellChangeThread(TThreadMethod changeEvent)
    : wake_(::CreateEventW(nullptr, FALSE, FALSE, nullptr)), changeEvent_(std::move(changeEvent)) {
    if (!wake_) cl::RaiseLastOSError();
}

TbsShellChangeThread::~TbsShellChangeThread() {
    Stop();
    TerminateAndWait();
}

void TbsShellChangeThread::SetDirectoryOptions(const cl::ustring& directory, bool watchSubTree,
                                               DWORD notifyOptionFlags) {
    {
        cl::CriticalSection::Lock lock(ShellWatcherLock());
        directory_ = directory;
        watchSubTree_ = watchSubTree;
        notifyOptionFlags_ = notifyOptionFlags;
        waitChanged_ = true;
    }
    ::SetEvent(wake_.Get());
}

void TbsShellChangeThread::SetChangeEvent(TThreadMethod changeEvent) {
    changeEvent_ = std::move(changeEvent);
}

void TbsShellChangeThread::Stop() noexcept {
    Terminate();
    synchronizer_.Cancel();
    ::SetEvent(wake_.Get());
}

void TbsShellChangeThread::OpenWatch() {
    cl::CriticalSection::Lock lock(ShellWatcherLock());
    waitChanged_ = false;
    waitHandle_.Reset();
    const HANDLE handle =
        ::FindFirstChangeNotificationW(cl::WideText(directory_), watchSubTree_ ? TRUE : FALSE, notifyOptionFlags_);
    if (handle != INVALID_HANDLE_VALUE) waitHandle_.Reset(handle);
}

void TbsShellChangeThread::ApplyChangedOptions() {
    bool changed = false;
    {
        cl::CriticalSection::Lock lock(ShellWatcherLock());
        changed = waitChanged_;
    }
    if (changed) OpenWatch();
}

void TbsShellChangeThread::DeliverChange() {
    synchronizer_.Synchronize([this] {
        if (Terminated()) return;
        // A copy: the event may free the notifier and with it this thread.
        const TThreadMethod event = changeEvent_;
        if (event) event();
    });
}

cl::ustring TbsShellChangeThread::WatchedFolder() const {
    cl::CriticalSection::Lock lock(ShellWatcherLock());
    return directory_;
}

namespace {

// The folder's time of last change, which any name made, removed or renamed
// in it moves; -1 when it is not there.
std::int64_t FolderWriteTime(const cl::ustring& folder) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(cl::WideText(folder), GetFileExInfoStandard, &data) ||
        !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return -1;
    return (static_cast<std::int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

} // namespace

// A change made in the folder in the moment it is not watched shows in its
// time of last change, and is reported as well.
void TbsShellChangeThread::RenewWatch() {
    const cl::ustring folder = WatchedFolder();
    const std::int64_t before = FolderWriteTime(folder);
    waitHandle_.Reset();
    if (FolderWriteTime(folder) < 0) {
        DeliverChange();
        return;
    }
    OpenWatch();
    if (waitHandle_ && FolderWriteTime(folder) != before) DeliverChange();
}

void TbsShellChangeThread::Execute() {
    // How often the watch is let go and taken again.
    constexpr DWORD kRenewMs = 500;
    OpenWatch();
    // A folder that cannot be watched ends the worker; nothing is reported.
    while (waitHandle_ && !Terminated()) {
        const HANDLE handles[] = {waitHandle_.Get(), wake_.Get()};
        const DWORD result = ::WaitForMultipleObjects(2, handles, FALSE, kRenewMs);
        if (result == WAIT_FAILED) return;
        if (Terminated()) return;
        if (result == WAIT_OBJECT_0) {
            DeliverChange();
            ::FindNextChangeNotification(waitHandle_.Get());
        } else if (result == WAIT_TIMEOUT) {
            RenewWatch();
        }
        ApplyChangedOptions();
    }
}

} // namespace skinadapter
