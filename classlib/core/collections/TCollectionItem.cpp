/*
 * Ties an item's membership to its lifetime: the constructor joins a collection and the destructor
 * leaves it. SetCollection moves the item without calling Update; notices come from the
 * collection's Add and MoveItem, from the destructor and from Changed.
 */
#include "classlib/core/collections/TCollectionItem.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/core/collections/TCollection.h"

namespace cl {

TCollectionItem::TCollectionItem(TCollection* collection) {
    SetCollection(collection);
}

TCollectionItem::~TCollectionItem() {
    if (collection_) {
        // RemoveItem clears collection_, so the pointer is kept for the notice that follows.
        TCollection* owner = collection_;
        owner->RemoveItem(this);
        GuardBoundary([&] { owner->Changed(); });
    }
}

void TCollectionItem::SetCollection(TCollection* collection) {
    if (collection == collection_) return;
    if (collection_) collection_->RemoveItem(this);
    if (collection) collection->InsertItem(this);
}

int TCollectionItem::Index() const {
    if (!collection_) return -1;
    for (int i = 0; i < collection_->Count(); ++i)
        if (collection_->Items(i) == this) return i;
    return -1;
}

void TCollectionItem::SetIndex(int index) {
    if (collection_ && index != Index()) collection_->MoveItem(this, index);
}

ustring TCollectionItem::DisplayName() const {
    return ustring(ClassName());
}

TPersistent* TCollectionItem::GetOwner() const {
    return collection_;
}

void TCollectionItem::Changed(bool allItems) {
    // Inside an update bracket the notice is dropped here, as the closing EndUpdate reports the
    // whole collection.
    if (!collection_ || collection_->UpdateCount() > 0) return;
    if (allItems)
        collection_->Update(nullptr);
    else
        collection_->Update(this);
}

} // namespace cl
