// One item of a TCollection. The collection owns its items; freeing an item
// (directly or through the collection) takes it out of the collection and tells
// the collection about the change.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/Types.h"

namespace cl {

class TCollection;

class TCollectionItem : public TPersistent {
    CL_CLASS(TCollectionItem, TPersistent)
public:
    // Joins collection (which may be nullptr) at its end.
    explicit TCollectionItem(TCollection* collection = nullptr);
    ~TCollectionItem() override;

    TCollection* Collection() const noexcept { return collection_; }
    // Moves the item into another collection (nullptr: none).
    void SetCollection(TCollection* collection);
    int ID() const noexcept { return id_; }
    // Position in the collection, -1 outside one.
    int Index() const;
    void SetIndex(int index);
    // The text a list of the items shows; the class name unless overridden.
    virtual ustring DisplayName() const;
    TPersistent* GetOwner() const override;

protected:
    // Tells the collection that this item (allItems false) or the whole
    // collection changed.
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection* collection_ = nullptr; // not owned
    int id_ = 0;
};

} // namespace cl
