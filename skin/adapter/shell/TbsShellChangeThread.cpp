#include "skin/adapter/shell/TbsShellChangeThread.h"

#include "classlib/sys/SystemError.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/shell/ShellFolders.h"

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

void TbsShellChangeThread::Execute() {
    OpenWatch();
    // A folder that cannot be watched ends the worker; nothing is reported.
    while (waitHandle_ && !Terminated()) {
        const HANDLE handles[] = {waitHandle_.Get(), wake_.Get()};
        const DWORD result = ::WaitForMultipleObjects(2, handles, FALSE, INFINITE);
        if (result == WAIT_FAILED) return;
        if (Terminated()) return;
        if (result == WAIT_OBJECT_0) {
            DeliverChange();
            ::FindNextChangeNotification(waitHandle_.Get());
        }
        ApplyChangedOptions();
    }
}

} // namespace skinadapter
