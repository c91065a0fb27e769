// A list of base objects that owns its items or only refers to them, as its
// creator decides; owning lists free their items when they drop them. Lists are
// objects themselves, so lists of lists copy deeply level by level.
#pragma once

#include "base/TXWObject.h"
#include "classlib/core/collections/ObjectList.h"

#include <memory>

namespace xw {

class TXWObjectList : public TXWObject {
public:
    explicit TXWObjectList(bool ownsObjects = true);
    ~TXWObjectList() override;

    // Owning copies hold a copy of every item made by the item's own class;
    // non-owning copies hold the same items. The flag is taken from the source.
    TXWObjectList(const TXWObjectList& source);
    std::unique_ptr<TXWObject> CopySelf() const override;

    bool OwnsObjects() const { return items_.OwnsObjects(); }
    int Count() const { return items_.Count(); }
    TXWObject* Items(int index) const;

    // Appends the item and returns its index; an owning list takes it over.
    int Add(TXWObject* item);
    int Add(std::unique_ptr<TXWObject> item);
    void Insert(int index, TXWObject* item);
    // Removes the entry at index; an owning list frees its item.
    void Delete(int index);
    int IndexOf(const TXWObject* item) const;
    void Clear();

protected:
    TXWObject* CheckedAt(int index) const { return items_[index]; }

private:
    cl::ObjectList<TXWObject> items_;
};

} // namespace xw
