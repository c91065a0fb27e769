/*
 * Keeps a process-wide list of living guards, which the constructor joins and the destructor
 * leaves under one mutex. CheckTarget walks the list, compares the target with each guarded name
 * through SameTarget and throws with the message of the first guard that matches. The list holds
 * plain pointers, which is why guards cannot be copied.
 */
#include "classlib/io/WriteGuard.h"

#include "classlib/core/Exception.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace cl {

namespace {

std::mutex& GuardsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<const WriteGuard*>& Guards() {
    static std::vector<const WriteGuard*> guards;
    return guards;
}

// The name made absolute with its "." and ".." parts resolved.
ustring NormalName(const ustring& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), error);
    return error ? path : absolute.lexically_normal().u16string();
}

// A guarded file that is gone (deleted behind the program's back) keeps its
// name: its owner still deletes that name at the end.
bool SameTarget(const ustring& target, const ustring& guarded) {
    if (SameExistingFile(target, guarded)) return true;
    // A guarded file that exists was already compared by identity; names decide only when it is
    // missing.
    if (FileExists(guarded)) return false;
#ifdef _WIN32
    return AnsiSameText(NormalName(target), NormalName(guarded));
#else
    return NormalName(target) == NormalName(guarded);
#endif
}

} // namespace

WriteGuard::WriteGuard(ustring path, std::function<ustring(const ustring& target)> refusal)
    : path_(std::move(path)), refusal_(std::move(refusal)) {
    std::lock_guard lock(GuardsMutex());
    Guards().push_back(this);
}

WriteGuard::~WriteGuard() {
    std::lock_guard lock(GuardsMutex());
    auto& guards = Guards();
    guards.erase(std::remove(guards.begin(), guards.end(), this), guards.end());
}

void WriteGuard::CheckTarget(const ustring& target) {
    // A copy, called after the lock is released: the guard may be gone by then, and a callback
    // that created or destroyed a guard would deadlock on the non-recursive mutex.
    std::function<ustring(const ustring&)> refusal;
    {
        std::lock_guard lock(GuardsMutex());
        for (const WriteGuard* guard : Guards()) {
            if (SameTarget(target, guard->path_)) {
                refusal = guard->refusal_;
                break;
            }
        }
    }
    if (refusal) throw EFCreateError(refusal(target));
}

} // namespace cl
