#include "classlib/sys/Mutex.h"

namespace cl {

void Mutex::lock() {
    native_.lock();
}

bool Mutex::try_lock() {
    return native_.try_lock();
}

void Mutex::unlock() {
    native_.unlock();
}

void ConditionVariable::wait(std::unique_lock<Mutex>& lock) {
    // The caller's lock holds our mutex's own; the standard condition waits on that.
    std::unique_lock<std::mutex> inner(lock.mutex()->native_, std::adopt_lock);
    native_.wait(inner);
    inner.release();
}

void ConditionVariable::notify_one() noexcept {
    native_.notify_one();
}

void ConditionVariable::notify_all() noexcept {
    native_.notify_all();
}

} // namespace cl
