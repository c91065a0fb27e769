// Lists of object pointers. ObjectList<T> deletes the objects it owns (when its
// owning flag is set); RefList<T> never owns; List is the plain pointer list.
// A bad index raises EListError.
#pragma once

#include "classlib/core/Exception.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace cl {

// Raises EListError "List index out of bounds (<index>)".
[[noreturn]] void RaiseListIndexError(int index);

// A non-owning list of pointers; the items live elsewhere.
template <class T>
class RefList {
public:
    using iterator = typename std::vector<T*>::const_iterator;

    int Count() const noexcept { return static_cast<int>(items_.size()); }
    bool Empty() const noexcept { return items_.empty(); }

    T* operator[](int index) const { return items_[CheckedIndex(index)]; }
    T* Items(int index) const { return (*this)[index]; }
    void SetItems(int index, T* item) { items_[CheckedIndex(index)] = item; }
    T* First() const { return (*this)[0]; }
    T* Last() const { return (*this)[Count() - 1]; }

    int Add(T* item) {
        items_.push_back(item);
        return Count() - 1;
    }
    void Insert(int index, T* item) {
        if (index < 0 || index > Count()) RaiseListIndexError(index);
        items_.insert(items_.begin() + index, item);
    }
    // Removes the entry at index.
    void Delete(int index) { items_.erase(items_.begin() + CheckedIndex(index)); }
    // Removes the first entry equal to item; returns its former index or -1.
    int Remove(const T* item) {
        const int index = IndexOf(item);
        if (index >= 0) Delete(index);
        return index;
    }
    int IndexOf(const T* item) const {
        const auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    }
    bool Contains(const T* item) const { return IndexOf(item) >= 0; }
    void Clear() noexcept { items_.clear(); }
    void Exchange(int a, int b) { std::swap(items_[CheckedIndex(a)], items_[CheckedIndex(b)]); }
    void Move(int from, int to) {
        T* item = (*this)[from];
        CheckedIndex(to);
        items_.erase(items_.begin() + from);
        items_.insert(items_.begin() + to, item);
    }
    // compare(a, b) returns <0, 0 or >0; equal items keep their order.
    template <class Compare>
    void Sort(Compare compare) {
        std::stable_sort(items_.begin(), items_.end(), [&](const T* a, const T* b) { return compare(a, b) < 0; });
    }

    iterator begin() const noexcept { return items_.begin(); }
    iterator end() const noexcept { return items_.end(); }

private:
    std::size_t CheckedIndex(int index) const {
        if (index < 0 || index >= Count()) RaiseListIndexError(index);
        return static_cast<std::size_t>(index);
    }

    std::vector<T*> items_;
};

// The plain pointer list.
using List = RefList<void>;

// A list that deletes its items when they leave it, as long as OwnsObjects() is
// true (the default). Extract hands an item back without deleting it.
template <class T>
class ObjectList {
public:
    using iterator = typename RefList<T>::iterator;

    explicit ObjectList(bool ownsObjects = true) : owns_(ownsObjects) {}
    ~ObjectList() { Clear(); }
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    ObjectList(ObjectList&& other) noexcept : items_(std::move(other.items_)), owns_(other.owns_) {
        other.items_.Clear();
    }
    ObjectList& operator=(ObjectList&& other) noexcept {
        if (this != &other) {
            Clear();
            items_ = std::move(other.items_);
            owns_ = other.owns_;
            other.items_.Clear();
        }
        return *this;
    }

    // An owning list of copies made by T's copy constructor.
    ObjectList DeepCopy() const {
        ObjectList copy(true);
        for (T* item : items_) copy.Add(item ? std::make_unique<T>(*item) : nullptr);
        return copy;
    }
    // An owning list of copies made by clone(const T&) -> std::unique_ptr<T>, for
    // class hierarchies that copy through a virtual Clone.
    template <class Clone>
    ObjectList DeepCopy(Clone clone) const {
        ObjectList copy(true);
        for (T* item : items_) copy.Add(item ? clone(*item) : std::unique_ptr<T>());
        return copy;
    }
    // A non-owning list of the same pointers.
    ObjectList ShallowCopy() const {
        ObjectList copy(false);
        for (T* item : items_) copy.Add(item);
        return copy;
    }

    bool OwnsObjects() const noexcept { return owns_; }
    void SetOwnsObjects(bool owns) noexcept { owns_ = owns; }

    int Count() const noexcept { return items_.Count(); }
    bool Empty() const noexcept { return items_.Empty(); }
    T* operator[](int index) const { return items_[index]; }
    T* Items(int index) const { return items_[index]; }
    T* First() const { return items_.First(); }
    T* Last() const { return items_.Last(); }
    // Replaces the item at index, deleting the old one when owned.
    void SetItems(int index, T* item) {
        T* old = items_[index];
        items_.SetItems(index, item);
        if (old != item) Free(old);
    }

    // Adding hands the item to the list when it owns its items.
    int Add(T* item) { return items_.Add(item); }
    int Add(std::unique_ptr<T> item) { return items_.Add(item.release()); }
    void Insert(int index, T* item) { items_.Insert(index, item); }
    void Insert(int index, std::unique_ptr<T> item) {
        items_.Insert(index, item.get());
        item.release();
    }
    void Delete(int index) {
        T* item = items_[index];
        items_.Delete(index);
        Free(item);
    }
    int Remove(const T* item) {
        const int index = IndexOf(item);
        if (index >= 0) Delete(index);
        return index;
    }
    // Takes the item out without deleting it; the caller owns it afterwards.
    T* Extract(const T* item) {
        const int index = IndexOf(item);
        if (index < 0) return nullptr;
        T* found = items_[index];
        items_.Delete(index);
        return found;
    }
    int IndexOf(const T* item) const { return items_.IndexOf(item); }
    bool Contains(const T* item) const { return items_.Contains(item); }
    void Clear() noexcept {
        RefList<T> old = std::move(items_);
        items_.Clear();
        if (owns_)
            for (T* item : old) delete item;
    }
    void Exchange(int a, int b) { items_.Exchange(a, b); }
    void Move(int from, int to) { items_.Move(from, to); }
    template <class Compare>
    void Sort(Compare compare) {
        items_.Sort(compare);
    }

    iterator begin() const noexcept { return items_.begin(); }
    iterator end() const noexcept { return items_.end(); }

private:
    void Free(T* item) noexcept {
        if (owns_) delete item;
    }

    RefList<T> items_;
    bool owns_;
};

} // namespace cl
