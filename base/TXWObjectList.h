// A list of base objects that owns its items or only refers to them, as its
// creator decides; owning lists free their items when they drop them. Lists are
// objects themselves, so lists of lists copy deeply level by level.
#pragma once

#include "base/TXWObject.h"

#include <functional>
#include <memory>
#include <vector>

class TXWObjectList : public TXWObject {
public:
    explicit TXWObjectList(bool ownsObjects = true);
    ~TXWObjectList() override;

    // Owning copies hold a copy of every item made by the item's own class;
    // non-owning copies hold the same items. The flag is taken from the source.
    TXWObjectList(const TXWObjectList& source);
    std::unique_ptr<TXWObject> CopySelf() const override;

    bool OwnsObjects() const { return ownsObjects_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TXWObject* Items(int index) const;

    // Appends the item and returns its index; an owning list takes it over.
    int Add(TXWObject* item);
    int Add(std::unique_ptr<TXWObject> item);
    void Insert(int index, TXWObject* item);
    // Removes the entry at index; an owning list frees its item.
    void Delete(int index);
    // Removes the entry at index without freeing it and hands it to the caller.
    std::unique_ptr<TXWObject> Extract(int index);
    int IndexOf(const TXWObject* item) const;
    void Clear();
    void Sort(const std::function<bool(const TXWObject*, const TXWObject*)>& less);

protected:
    TXWObject* CheckedAt(int index) const;

private:
    void CheckIndex(int index, bool allowEnd) const;

    std::vector<TXWObject*> items_;
    bool ownsObjects_;
};
