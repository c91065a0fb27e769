#include "base/TXWObjectList.h"

#include "classlib/StrUtils.h"

#include <algorithm>

TXWObjectList::TXWObjectList(bool ownsObjects) : ownsObjects_(ownsObjects) {}

TXWObjectList::~TXWObjectList() {
    Clear();
}

TXWObjectList::TXWObjectList(const TXWObjectList& source) : TXWObject(source), ownsObjects_(source.ownsObjects_) {
    items_.reserve(source.items_.size());
    for (TXWObject* item : source.items_) {
        cl::Assert(item != nullptr, u"Copy: a list item is not a base object");
        if (ownsObjects_)
            Add(item->CopySelf());
        else
            items_.push_back(item);
    }
}

std::unique_ptr<TXWObject> TXWObjectList::CopySelf() const {
    return Copy<TXWObjectList>(this);
}

TXWObject* TXWObjectList::Items(int index) const {
    return CheckedAt(index);
}

TXWObject* TXWObjectList::CheckedAt(int index) const {
    CheckIndex(index, false);
    return items_[static_cast<size_t>(index)];
}

int TXWObjectList::Add(TXWObject* item) {
    items_.push_back(item);
    return Count() - 1;
}

int TXWObjectList::Add(std::unique_ptr<TXWObject> item) {
    items_.push_back(item.get());
    item.release();
    return Count() - 1;
}

void TXWObjectList::Insert(int index, TXWObject* item) {
    CheckIndex(index, true);
    items_.insert(items_.begin() + index, item);
}

void TXWObjectList::Delete(int index) {
    auto item = Extract(index);
    if (!ownsObjects_) item.release();
}

std::unique_ptr<TXWObject> TXWObjectList::Extract(int index) {
    TXWObject* item = CheckedAt(index);
    items_.erase(items_.begin() + index);
    return std::unique_ptr<TXWObject>(item);
}

int TXWObjectList::IndexOf(const TXWObject* item) const {
    auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TXWObjectList::Clear() {
    std::vector<TXWObject*> dropped;
    dropped.swap(items_);
    if (ownsObjects_)
        for (TXWObject* item : dropped) delete item;
}

void TXWObjectList::Sort(const std::function<bool(const TXWObject*, const TXWObject*)>& less) {
    std::stable_sort(items_.begin(), items_.end(), less);
}

void TXWObjectList::CheckIndex(int index, bool allowEnd) const {
    if (index < 0 || index > Count() || (index == Count() && !allowEnd))
        throw cl::EListError(u"List index out of bounds (" + cl::IntToStr(index) + u")");
}
