/*
 * Keeps an ordered list of items that it owns, and reports changes through the virtual Update.
 * Items enter through InsertItem and leave through RemoveItem, both called by the item's own code,
 * so deleting an item is enough to shrink the list. Changed stays silent while updateCount_ is
 * above zero, and the EndUpdate that brings it back to zero sends one Update for the whole batch.
 */
#include "classlib/core/collections/TCollection.h"

#include "classlib/core/collections/ObjectList.h"
#include "classlib/core/ScopeGuard.h"

#include <algorithm>

namespace cl {

TCollection::TCollection(const ClassInfo& itemClass, ItemFactory factory, TPersistent* owner)
    : itemClass_(&itemClass), factory_(std::move(factory)), owner_(owner) {}

TCollection::~TCollection() {
    updateCount_ = 1; // no Update calls into a half-destroyed collection
    while (!items_.empty()) delete items_.back();
}

TCollectionItem* TCollection::Items(int index) const {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
    return items_[static_cast<size_t>(index)];
}

TCollectionItem* TCollection::FindItemID(int id) const {
    for (TCollectionItem* item : items_)
        if (item->id_ == id) return item;
    return nullptr;
}

TCollectionItem* TCollection::Add() {
    std::unique_ptr<TCollectionItem> item = factory_(this);
    Assert(item != nullptr && item->ClassType().InheritsFrom(*itemClass_), u"Collection item of a wrong class");
    // A factory that passed the collection to the item's constructor has already joined it.
    if (item->collection_ != this) item->SetCollection(this);
    TCollectionItem* added = item.release();
    Changed();
    return added;
}

TCollectionItem* TCollection::Insert(int index) {
    // index may equal Count(): with 3 items, Insert(3) passes, Add makes it 4, and MoveItem then
    // accepts 3.
    if (index < 0 || index > Count()) RaiseListIndexError(index);
    BeginUpdate();
    const auto endUpdate = MakeScopeGuard([this] { EndUpdate(); });
    TCollectionItem* item = Add();
    MoveItem(item, index);
    return item;
}

void TCollection::Delete(int index) {
    delete Items(index);
}

void TCollection::Clear() {
    if (items_.empty()) return;
    BeginUpdate();
    while (!items_.empty()) delete items_.back();
    EndUpdate();
}

void TCollection::BeginUpdate() {
    ++updateCount_;
}

void TCollection::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0) Changed();
}

void TCollection::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TCollection*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Clear below would empty the source as well.
    if (other == this) return;
    BeginUpdate();
    const auto endUpdate = MakeScopeGuard([this] { EndUpdate(); });
    Clear();
    for (TCollectionItem* item : other->items_) Add()->Assign(item);
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Changed() {
    if (updateCount_ == 0) Update(nullptr);
}

void TCollection::ItemChanged(TCollectionItem* item) {
    if (updateCount_ == 0) Update(item);
}

void TCollection::InsertItem(TCollectionItem* item) {
    items_.push_back(item);
    item->collection_ = this;
    // Ids count up and are not reused, even after Clear; an item moved here from another
    // collection gets a new one.
    item->id_ = nextId_++;
}

void TCollection::RemoveItem(TCollectionItem* item) noexcept {
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    item->collection_ = nullptr;
}

void TCollection::MoveItem(TCollectionItem* item, int index) {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
    // The erase comes first, so index is the final position: moving A to 2 in A B C D gives B C D,
    // then B C A D.
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    items_.insert(items_.begin() + index, item);
    Changed();
}

} // namespace cl
