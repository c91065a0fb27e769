// The change watcher's worker: waits on the platform's change notification of
// one folder and hands every reported change to the user-interface thread,
// waiting until it has been handled. The platform reports nothing when the
// watched folder itself is removed or renamed, and a folder removed while it
// is watched stays until the watch lets it go; so every half second the
// worker lets its watch go, reports a folder gone meanwhile as a last change
// (the worker then ends, as on a folder that cannot be watched) and otherwise
// takes the watch again. What changed in the folder while it was not watched
// (also before the worker first watched it) shows in the folder's time of
// last change and is reported as well. New options wake the worker, which then
// reopens the watch itself under the watcher lock, so no handle it waits on is
// ever closed under it. The destructor stops and joins the worker.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/services/Synchronizer.h"
#include "classlib/sys/Thread.h"

#include <windows.h>

#include <cstdint>
#include <functional>

namespace skinadapter {

struct ChangeNotificationCloser {
    static void Close(HANDLE handle) noexcept { ::FindCloseChangeNotification(handle); }
};

class TbsShellChangeThread : public cl::Thread {
public:
    using TThreadMethod = cl::EventHandler<void()>;

    // Make on the user-interface thread: changeEvent runs there.
    explicit TbsShellChangeThread(TThreadMethod changeEvent);
    ~TbsShellChangeThread() override;

    // User-interface thread: the watch to use from the worker's next turn.
    void SetDirectoryOptions(const cl::ustring& directory, bool watchSubTree, DWORD notifyOptionFlags);
    void SetChangeEvent(TThreadMethod changeEvent);
    // Asks the worker to end and wakes it; drops a change not yet delivered.
    void Stop() noexcept;
    // The folder the worker watches now; empty before its first watch and
    // once it ended. Any thread.
    cl::ustring WatchedFolder() const;

protected:
    void Execute() override;

private:
    bool OpenWatch();
    void NoteFolderSeen();
    void ApplyChangedOptions();
    void DeliverChange();
    void RenewWatch();

    cl::UniqueKernelHandle wake_;
    cl::UniqueHandle<HANDLE, ChangeNotificationCloser> waitHandle_; // worker only
    cl::Synchronizer synchronizer_;
    TThreadMethod changeEvent_; // user-interface thread only
    // Guarded by the watcher lock.
    cl::ustring directory_;
    bool watchSubTree_ = true;
    DWORD notifyOptionFlags_ = 0;
    bool waitChanged_ = false;
    cl::ustring watched_;
    std::int64_t seenTime_ = -1; // the folder's time of last change when last seen
};

} // namespace skinadapter
