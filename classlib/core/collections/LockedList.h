// A pointer list shared between threads: every access goes through LockList,
// which returns the list together with a held lock. Items are not owned.
#pragma once

#include "classlib/core/collections/ObjectList.h"

#include <mutex>

namespace cl {

template <class T>
class LockedList {
public:
    // The list, locked for this object's lifetime.
    class Access {
    public:
        explicit Access(LockedList& owner) : lock_(owner.mutex_), list_(owner.list_) {}
        RefList<T>& operator*() const noexcept { return list_; }
        RefList<T>* operator->() const noexcept { return &list_; }

    private:
        std::unique_lock<std::recursive_mutex> lock_;
        RefList<T>& list_;
    };

    Access LockList() { return Access(*this); }
    int Add(T* item) { return LockList()->Add(item); }
    int Remove(const T* item) { return LockList()->Remove(item); }
    void Clear() { LockList()->Clear(); }
    int Count() { return LockList()->Count(); }

private:
    std::recursive_mutex mutex_;
    RefList<T> list_;
};

} // namespace cl
