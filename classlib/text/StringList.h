// The in-memory string list: entries with optional non-owning object pointers,
// kept in insertion order or sorted (by the case-insensitive default order, the
// case-sensitive one, or a comparator of the caller's).
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/text/Strings.h"

#include <functional>
#include <vector>

namespace cl {

enum class Duplicates { Ignore, Accept, Error };

class StringList : public Strings {
public:
    // Returns <0, 0 or >0.
    using Comparator = std::function<int(const ustring& a, const ustring& b)>;

    StringList() = default;
    StringList(std::initializer_list<ustring> entries);
    StringList(const StringList& other);
    StringList& operator=(const StringList& other);

    int Count() const override { return static_cast<int>(entries_.size()); }
    ustring Get(int index) const override;
    // Raises EListError on a sorted list.
    void Put(int index, const ustring& text) override;
    void* Objects(int index) const override;
    void SetObjects(int index, void* object) override;
    // Raises EListError "Operation not allowed on sorted list" on a sorted list.
    void Insert(int index, const ustring& text) override;
    void Delete(int index) override;
    void Clear() override;
    // On a sorted list: inserted in order; -1 when Duplicates::Ignore drops a
    // duplicate; EListError "String list does not allow duplicates" for Error.
    int Add(const ustring& text) override;
    void Exchange(int a, int b) override;
    int IndexOf(ustring_view text) const override;

    // A reference to the entry, valid until the list changes.
    const ustring& At(int index) const;

    bool Sorted() const noexcept { return sorted_; }
    void SetSorted(bool sorted);
    Duplicates DuplicatesMode() const noexcept { return duplicates_; }
    void SetDuplicates(Duplicates mode) noexcept { duplicates_ = mode; }
    bool CaseSensitive() const noexcept { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);
    // Replaces the order used for sorting, Find and IndexOf; empty restores the
    // default. A sorted list is re-sorted.
    void SetComparator(Comparator compare);

    // Binary search on a sorted list: true when found; index receives the
    // position of the first match or the insertion point.
    bool Find(ustring_view text, int& index) const;
    // Both sort an unsorted list once (stably); a sorted list is already in order.
    void Sort();
    void CustomSort(const Comparator& compare);

    // Fired after every change (not while updating; once at the end instead).
    cl::EventHandler<void()> OnChange{u"OnChange"};

protected:
    void SetUpdateState(bool updating) override;
    int CompareStrings(ustring_view a, ustring_view b) const override;

private:
    struct Entry {
        ustring text;
        void* object = nullptr;
    };

    std::size_t CheckedIndex(int index) const;
    void InsertEntry(int index, const ustring& text, void* object);
    void SortEntries();
    void SortBy(const Comparator& compare);
    void Changed();

    std::vector<Entry> entries_;
    Comparator comparator_;
    Duplicates duplicates_ = Duplicates::Ignore;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    bool changedWhileUpdating_ = false;
};

} // namespace cl
