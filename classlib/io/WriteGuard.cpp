#include "classlib/io/WriteGuard.h"

#include "classlib/core/Exception.h"
#include "classlib/io/Paths.h"

#include <algorithm>
#include <mutex>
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
    std::function<ustring(const ustring&)> refusal;
    {
        std::lock_guard lock(GuardsMutex());
        for (const WriteGuard* guard : Guards()) {
            if (SameExistingFile(target, guard->path_)) {
                refusal = guard->refusal_;
                break;
            }
        }
    }
    if (refusal) throw EFCreateError(refusal(target));
}

} // namespace cl
