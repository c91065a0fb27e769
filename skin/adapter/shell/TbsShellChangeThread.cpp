#include "skin/adapter/shell/TbsShellChangeThread.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/sys/SystemError.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/shell/ShellFolders.h"

#include <cstdint>

namespace skinadapter {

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
        seenTime_ = FolderWriteTime(directory);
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

cl::ustring TbsShellChangeThread::WatchedFolder() const {
    cl::CriticalSection::Lock lock(ShellWatcherLock());
    return watched_;
}

// A change made since the folder was last seen, before the watch stands,
// shows in the folder's time of last change: true then.
bool TbsShellChangeThread::OpenWatch() {
    cl::CriticalSection::Lock lock(ShellWatcherLock());
    waitChanged_ = false;
    waitHandle_.Reset();
    const HANDLE handle =
        ::FindFirstChangeNotificationW(cl::WideText(directory_), watchSubTree_ ? TRUE : FALSE, notifyOptionFlags_);
    if (handle != INVALID_HANDLE_VALUE) waitHandle_.Reset(handle);
    watched_ = waitHandle_ ? directory_ : cl::ustring();
    const std::int64_t now = FolderWriteTime(directory_);
    const bool changed = waitHandle_ && now != seenTime_;
    seenTime_ = now;
    return changed;
}

void TbsShellChangeThread::NoteFolderSeen() {
    cl::CriticalSection::Lock lock(ShellWatcherLock());
    seenTime_ = FolderWriteTime(directory_);
}

void TbsShellChangeThread::ApplyChangedOptions() {
    bool changed = false;
    {
        cl::CriticalSection::Lock lock(ShellWatcherLock());
        changed = waitChanged_;
    }
    if (changed && OpenWatch()) DeliverChange();
}

void TbsShellChangeThread::DeliverChange() {
    synchronizer_.Synchronize([this] {
        if (Terminated()) return;
        // The event may free the notifier and with it this thread: the
        // call-out runs a copy.
        cl::CallOutLast(changeEvent_);
    });
}

// A folder that cannot be watched again is gone: reported as a last change.
void TbsShellChangeThread::RenewWatch() {
    const bool changed = OpenWatch();
    if (changed || !waitHandle_) DeliverChange();
}

void TbsShellChangeThread::Execute() {
    // How often the watch is let go and taken again.
    constexpr DWORD kRenewMs = 500;
    const cl::ScopeGuard ended([this] {
        cl::CriticalSection::Lock lock(ShellWatcherLock());
        watched_.clear();
    });
    if (OpenWatch()) DeliverChange();
    // A folder that cannot be watched at first, or under new options, ends
    // the worker with nothing reported.
    while (waitHandle_ && !Terminated()) {
        const HANDLE handles[] = {waitHandle_.Get(), wake_.Get()};
        const DWORD result = ::WaitForMultipleObjects(2, handles, FALSE, kRenewMs);
        if (result == WAIT_FAILED) return;
        if (Terminated()) return;
        if (result == WAIT_OBJECT_0) {
            NoteFolderSeen();
            DeliverChange();
            ::FindNextChangeNotification(waitHandle_.Get());
        } else if (result == WAIT_TIMEOUT) {
            RenewWatch();
        }
        ApplyChangedOptions();
    }
}

} // namespace skinadapter
