/*
 * Wraps an object list whose ownership flag, set at construction, decides whether dropped items
 * are freed. Copying goes through each item's CopySelf when the list owns its items, and otherwise
 * shares the pointers.
 */
#include "base/TXWObjectList.h"

namespace xw {

TXWObjectList::TXWObjectList(bool ownsObjects) : items_(ownsObjects) {}

TXWObjectList::~TXWObjectList() = default;

// The new list starts empty with the source's flag, which the loop then consults. A null entry in
// the source raises an assertion error.
TXWObjectList::TXWObjectList(const TXWObjectList& source) : TXWObject(source), items_(source.OwnsObjects()) {
    for (TXWObject* item : source.items_) {
        cl::Assert(item != nullptr, u"Copy: a list item is not a base object");
        if (OwnsObjects())
            items_.Add(item->CopySelf());
        else
            items_.Add(item);
    }
}

std::unique_ptr<TXWObject> TXWObjectList::CopySelf() const {
    return Copy<TXWObjectList>(this);
}

TXWObject* TXWObjectList::Items(int index) const {
    return items_[index];
}

// An owning list will free this pointer, so no other owner may hold it, or it would be freed
// twice.
int TXWObjectList::Add(TXWObject* item) {
    return items_.Add(item);
}

int TXWObjectList::Add(std::unique_ptr<TXWObject> item) {
    return items_.Add(std::move(item));
}

void TXWObjectList::Insert(int index, TXWObject* item) {
    items_.Insert(index, item);
}

void TXWObjectList::Delete(int index) {
    items_.Delete(index);
}

int TXWObjectList::IndexOf(const TXWObject* item) const {
    return items_.IndexOf(item);
}

void TXWObjectList::Clear() {
    items_.Clear();
}

} // namespace xw
