// Watches one file-system folder on a worker thread and calls OnChange on the
// user-interface thread for every change the platform reports. The worker
// starts when OnChange is first assigned and ends when the notifier goes; a
// change still on its way to the user-interface thread then is dropped.
#pragma once

#include "classlib/core/EnumSet.h"
#include "classlib/core/components/TComponent.h"
#include "skin/adapter/shell/TbsShellChangeThread.h"

#include <windows.h>

#include <functional>
#include <memory>

namespace skinadapter {

enum class TNotifyFilter {
    nfFileNameChange,
    nfDirNameChange,
    nfAttributeChange,
    nfSizeChange,
    nfWriteChange,
    nfSecurityChange
};
using TNotifyFilters = cl::EnumSet<TNotifyFilter>;
using enum TNotifyFilter;

// The platform's FILE_NOTIFY_CHANGE_* flags of filters.
DWORD NotifyFlagsFromFilters(TNotifyFilters filters) noexcept;

class TbsShellChangeNotifier : public cl::TComponent {
    CL_CLASS(TbsShellChangeNotifier, cl::TComponent)
public:
    using TThreadMethod = TbsShellChangeThread::TThreadMethod;

    explicit TbsShellChangeNotifier(cl::TComponent* owner = nullptr);
    ~TbsShellChangeNotifier() override;

    TNotifyFilters NotifyFilters() const noexcept { return filters_; }
    void SetNotifyFilters(TNotifyFilters filters);
    const cl::ustring& Root() const noexcept { return root_; }
    // A text that differs only in the case of A to Z changes nothing.
    void SetRoot(const cl::ustring& root);
    bool WatchSubTree() const noexcept { return watchSubTree_; }
    void SetWatchSubTree(bool value);
    const TThreadMethod& OnChange() const noexcept { return onChange_; }
    void SetOnChange(TThreadMethod onChange);

    // Whether a worker is watching (false once it ended on a bad root).
    bool Watching() const noexcept;
    // The folder the worker has its watch on now: a change there from then
    // on is reported. Empty until the worker took its first watch.
    cl::ustring WatchedFolder() const;

private:
    void StartWatcher();
    void ApplyWatchOptions();

    TNotifyFilters filters_{nfFileNameChange, nfDirNameChange};
    bool watchSubTree_ = true;
    cl::ustring root_ = u"C:\\";
    std::unique_ptr<TbsShellChangeThread> thread_;
    TThreadMethod onChange_;
};

} // namespace skinadapter
