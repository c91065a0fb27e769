/*
 * Implements the mutex and condition variable on the Windows slim lock, taken only in exclusive
 * mode, and its matching condition variable.
 */
#include "classlib/sys/Mutex.h"

#include <windows.h>

namespace cl {

namespace {

// The casts below view a void* field as the native object, so the sizes must agree or Windows
// would write past the field.
static_assert(sizeof(SRWLOCK) == sizeof(void*) && sizeof(CONDITION_VARIABLE) == sizeof(void*));

PSRWLOCK Native(void*& lock) {
    return reinterpret_cast<PSRWLOCK>(&lock);
}

PCONDITION_VARIABLE NativeCondition(void*& condition) {
    return reinterpret_cast<PCONDITION_VARIABLE>(&condition);
}

} // namespace

void Mutex::lock() {
    // The slim lock is not recursive: a thread that already holds it deadlocks here.
    AcquireSRWLockExclusive(Native(native_));
}

bool Mutex::try_lock() {
    return TryAcquireSRWLockExclusive(Native(native_)) != 0;
}

void Mutex::unlock() {
    ReleaseSRWLockExclusive(Native(native_));
}

void ConditionVariable::wait(std::unique_lock<Mutex>& lock) {
    // Without a time limit the wait cannot fail.
    SleepConditionVariableSRW(NativeCondition(native_), Native(lock.mutex()->native_), INFINITE, 0);
}

void ConditionVariable::notify_one() noexcept {
    WakeConditionVariable(NativeCondition(native_));
}

void ConditionVariable::notify_all() noexcept {
    WakeAllConditionVariable(NativeCondition(native_));
}

} // namespace cl
