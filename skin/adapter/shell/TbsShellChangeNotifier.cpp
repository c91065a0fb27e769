/*
 * Keeps the watch settings in fields and hands them to a worker thread object. The setters for
 * root, subtree and filters store their value, then push all three through ApplyWatchOptions,
 * which does nothing while there is no worker. A worker is made only once a handler is set and
 * receives the stored settings then, so the setters may be called in any order.
 */
#include "skin/adapter/shell/TbsShellChangeNotifier.h"

namespace skinadapter {

namespace {

bool SameAsciiCaseless(const cl::ustring& a, const cl::ustring& b) noexcept {
    if (a.size() != b.size()) return false;
    // Folds a to z only: "c:\temp" equals "C:\TEMP", while "é" and "É" stay different.
    auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

} // namespace

DWORD NotifyFlagsFromFilters(TNotifyFilters filters) noexcept {
    struct Pair {
        TNotifyFilter filter;
        DWORD flag;
    };
    static constexpr Pair kFlags[] = {
        {nfFileNameChange, FILE_NOTIFY_CHANGE_FILE_NAME},   {nfDirNameChange, FILE_NOTIFY_CHANGE_DIR_NAME},
        {nfAttributeChange, FILE_NOTIFY_CHANGE_ATTRIBUTES}, {nfSizeChange, FILE_NOTIFY_CHANGE_SIZE},
        {nfWriteChange, FILE_NOTIFY_CHANGE_LAST_WRITE},     {nfSecurityChange, FILE_NOTIFY_CHANGE_SECURITY},
    };
    DWORD flags = 0;
    for (const Pair& pair : kFlags)
        if (filters.Contains(pair.filter)) flags |= pair.flag;
    return flags;
}

TbsShellChangeNotifier::TbsShellChangeNotifier(cl::TComponent* owner) : cl::TComponent(owner) {
    StartWatcher();
}

TbsShellChangeNotifier::~TbsShellChangeNotifier() {
    // Members are destroyed in reverse order of declaration, so without this reset onChange_ would
    // go before the worker does.
    thread_.reset();
}

void TbsShellChangeNotifier::SetNotifyFilters(TNotifyFilters filters) {
    filters_ = filters;
    ApplyWatchOptions();
}

void TbsShellChangeNotifier::SetRoot(const cl::ustring& root) {
    if (SameAsciiCaseless(root, root_)) return;
    root_ = root;
    ApplyWatchOptions();
}

void TbsShellChangeNotifier::SetWatchSubTree(bool value) {
    watchSubTree_ = value;
    ApplyWatchOptions();
}

void TbsShellChangeNotifier::SetOnChange(TThreadMethod onChange) {
    onChange_ = std::move(onChange);
    // An existing worker is kept and just given the new handler, even an empty one.
    if (thread_)
        thread_->SetChangeEvent(onChange_);
    else
        StartWatcher();
}

bool TbsShellChangeNotifier::Watching() const noexcept {
    return thread_ && !thread_->Finished();
}

cl::ustring TbsShellChangeNotifier::WatchedFolder() const {
    return thread_ ? thread_->WatchedFolder() : cl::ustring();
}

void TbsShellChangeNotifier::StartWatcher() {
    if (!onChange_) return;
    thread_ = std::make_unique<TbsShellChangeThread>(onChange_);
    // The options go in before Start, so the worker already has its folder when it begins to run.
    ApplyWatchOptions();
    thread_->Start();
}

void TbsShellChangeNotifier::ApplyWatchOptions() {
    if (thread_) thread_->SetDirectoryOptions(root_, watchSubTree_, NotifyFlagsFromFilters(filters_));
}

} // namespace skinadapter
