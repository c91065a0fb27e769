// An owned, ordered list of collection items of one item class, with change
// notification batched by BeginUpdate / EndUpdate.
#pragma once

#include "classlib/core/collections/TCollectionItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace cl {

class TCollection : public TPersistent {
    CL_CLASS(TCollection, TPersistent)
public:
    using ItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection*)>;

    // itemClass names the class of the items; factory makes a new one (the
    // item joins the collection on its own when passed the collection).
    TCollection(const ClassInfo& itemClass, ItemFactory factory, TPersistent* owner = nullptr);
    ~TCollection() override;

    const ClassInfo& ItemClass() const noexcept { return *itemClass_; }
    TPersistent* Owner() const noexcept { return owner_; }
    TPersistent* GetOwner() const override { return owner_; }

    int Count() const noexcept { return static_cast<int>(items_.size()); }
    // EListError when out of range.
    TCollectionItem* Items(int index) const;
    TCollectionItem* operator[](int index) const { return Items(index); }
    TCollectionItem* FindItemID(int id) const;

    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const noexcept { return updateCount_; }

    // Copies items from another collection: Clear, then Add and Assign each.
    void Assign(const TPersistent* source) override;

    // Called after an item (or, with nullptr, the whole collection) changed,
    // outside update brackets. The default does nothing.
    virtual void Update(TCollectionItem* item);

protected:
    void Changed();
    void ItemChanged(TCollectionItem* item);

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item);
    void RemoveItem(TCollectionItem* item) noexcept;
    void MoveItem(TCollectionItem* item, int index);

    const ClassInfo* itemClass_;
    ItemFactory factory_;
    TPersistent* owner_; // not owned
    std::vector<TCollectionItem*> items_; // owned
    int updateCount_ = 0;
    int nextId_ = 0;
    bool clearing_ = false;
};

// A collection of items of class Item (constructible from TCollection*).
template <class Item>
std::unique_ptr<TCollection> MakeCollection(TPersistent* owner = nullptr) {
    return std::make_unique<TCollection>(
        Item::StaticClassInfo(), [](TCollection* c) { return std::unique_ptr<TCollectionItem>(new Item(c)); }, owner);
}

} // namespace cl
