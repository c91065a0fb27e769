/*
 * Keeps texts with their object pointers in one vector and reports changes through OnChange. Edits
 * that name a position for a text are refused on a sorted list, while Add asks Find for the place.
 * Find, IndexOf and the default sort share CompareStrings, so the binary search works only while
 * the entries stand in that order; changing the order's settings therefore re-sorts a sorted list.
 * Mutations end in Changed, which fires the event or, during an update, notes it for
 * SetUpdateState.
 */
#include "classlib/text/StringList.h"

#include "classlib/core/Exception.h"
#include "classlib/core/collections/ObjectList.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>

namespace cl {

namespace {

[[noreturn]] void RaiseSorted() {
    throw EListError(u"Operation not allowed on sorted list");
}

} // namespace

StringList::StringList(std::initializer_list<ustring> entries) {
    for (const auto& entry : entries) entries_.push_back({entry, nullptr});
}

// OnChange is left out, so the copy starts without the source's handler. The object pointers are
// copied as they are, and both lists then refer to the same objects.
StringList::StringList(const StringList& other) : Strings(other) {
    entries_ = other.entries_;
    comparator_ = other.comparator_;
    duplicates_ = other.duplicates_;
    sorted_ = other.sorted_;
    caseSensitive_ = other.caseSensitive_;
}

StringList& StringList::operator=(const StringList& other) {
    if (this != &other) {
        entries_ = other.entries_;
        comparator_ = other.comparator_;
        duplicates_ = other.duplicates_;
        sorted_ = other.sorted_;
        caseSensitive_ = other.caseSensitive_;
        Changed();
    }
    return *this;
}

std::size_t StringList::CheckedIndex(int index) const {
    // The check precedes the cast, since a negative index would turn into a huge unsigned one.
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
    return static_cast<std::size_t>(index);
}

ustring StringList::Get(int index) const {
    return entries_[CheckedIndex(index)].text;
}

const ustring& StringList::At(int index) const {
    return entries_[CheckedIndex(index)].text;
}

void StringList::Put(int index, const ustring& text) {
    if (sorted_) RaiseSorted();
    entries_[CheckedIndex(index)].text = text;
    Changed();
}

void* StringList::Objects(int index) const {
    return entries_[CheckedIndex(index)].object;
}

void StringList::SetObjects(int index, void* object) {
    // Allowed on a sorted list, because the order depends on the text alone.
    entries_[CheckedIndex(index)].object = object;
    Changed();
}

void StringList::Insert(int index, const ustring& text) {
    if (sorted_) RaiseSorted();
    // An index equal to Count() appends, which CheckedIndex would reject.
    if (index < 0 || index > Count()) RaiseListIndexError(index);
    InsertEntry(index, text, nullptr);
}

// Does no checks of its own: index must lie in 0 to Count(), and on a sorted list it must be the
// place Find returned.
void StringList::InsertEntry(int index, const ustring& text, void* object) {
    entries_.insert(entries_.begin() + index, Entry{text, object});
    Changed();
}

void StringList::Delete(int index) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
    Changed();
}

void StringList::Clear() {
    if (entries_.empty()) return;
    entries_.clear();
    Changed();
}

int StringList::Add(const ustring& text) {
    // The duplicates mode is consulted only on a sorted list; an unsorted one takes every text at
    // its end.
    if (!sorted_) {
        InsertEntry(Count(), text, nullptr);
        return Count() - 1;
    }
    int index = 0;
    if (Find(text, index)) {
        if (duplicates_ == Duplicates::Ignore) return -1;
        if (duplicates_ == Duplicates::Error) throw EListError(u"String list does not allow duplicates");
    }
    // An accepted duplicate goes in front of its equals, as Find returns the first match.
    InsertEntry(index, text, nullptr);
    return index;
}

void StringList::Exchange(int a, int b) {
    std::swap(entries_[CheckedIndex(a)], entries_[CheckedIndex(b)]);
    Changed();
}

int StringList::IndexOf(ustring_view text) const {
    if (!sorted_) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (CompareStrings(entries_[i].text, text) == 0) return static_cast<int>(i);
        return -1;
    }
    int index = 0;
    return Find(text, index) ? index : -1;
}

void StringList::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    // The flag is set after sorting, so a comparator that throws leaves the list marked unsorted.
    // Switching sorting off keeps the present order.
    if (sorted) SortEntries();
    sorted_ = sorted;
}

void StringList::SetCaseSensitive(bool caseSensitive) {
    if (caseSensitive == caseSensitive_) return;
    // Must be stored before the sort, which compares by it.
    caseSensitive_ = caseSensitive;
    if (sorted_) SortEntries();
}

void StringList::SetComparator(Comparator compare) {
    comparator_ = std::move(compare);
    if (sorted_) SortEntries();
}

int StringList::CompareStrings(ustring_view a, ustring_view b) const {
    // A comparator takes precedence over caseSensitive_, which then has no effect.
    if (comparator_) return comparator_(ustring(a), ustring(b));
    return caseSensitive_ ? CompareStr(a, b) : AnsiCompareText(a, b);
}

// An equal entry does not end the search; it goes on to the left, so low finishes on the first
// match. In "a", "b", "b", "c", looking for "b" hits index 1, then 0, and ends with index 1; "bb"
// is not found and gets 3.
bool StringList::Find(ustring_view text, int& index) const {
    int low = 0;
    int high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int order = CompareStrings(entries_[static_cast<std::size_t>(middle)].text, text);
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
            if (order == 0) found = true;
        }
    }
    index = low;
    return found;
}

// Does not set sorted_, so a later Add still appends at the end.
void StringList::Sort() {
    if (!sorted_) SortEntries();
}

void StringList::SortEntries() {
    SortBy([this](const ustring& a, const ustring& b) { return CompareStrings(a, b); });
}

void StringList::CustomSort(const Comparator& compare) {
    if (!sorted_) SortBy(compare);
}

void StringList::SortBy(const Comparator& compare) {
    // Whole entries move, so each object stays with its text, and equal texts keep their relative
    // order.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [&](const Entry& a, const Entry& b) { return compare(a.text, b.text) < 0; });
    Changed();
}

void StringList::SetUpdateState(bool updating) {
    if (!updating && changedWhileUpdating_) {
        // Cleared before the event, so that an update begun by the handler starts with a clean
        // flag.
        changedWhileUpdating_ = false;
        CallOutLast(OnChange);
    }
}

void StringList::Changed() {
    if (Updating()) {
        changedWhileUpdating_ = true;
        return;
    }
    CallOutLast(OnChange);
}

} // namespace cl
