// An ordered list of kit objects that owns its items or only refers to them, as
// its creator decides; it is itself a kit object, so lists can hold lists and be
// copied deeply through the items' own Clone.
#pragma once

#include "scanner/kit/TPYMObject.h"

#include <functional>
#include <vector>

namespace scan {

class TPYMObjectList : public TPYMObject {
    CL_CLASS(TPYMObjectList, TPYMObject)
public:
    using Comparator = std::function<int(const TPYMObject*, const TPYMObject*)>;

    explicit TPYMObjectList(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
    ~TPYMObjectList() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises cl::EListError for an index out of range.
    TPYMObject* Items(int AIndex) const;
    TPYMObject* operator[](int AIndex) const { return Items(AIndex); }
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool AOwnsObjects) { FOwnsObjects = AOwnsObjects; }
    int Capacity() const { return static_cast<int>(FItems.capacity()); }
    void SetCapacity(int ACapacity);

    // An owning list takes the item over.
    int Add(TPYMObject* AItem);
    int Add(std::unique_ptr<TPYMObject> AItem) { return Add(AItem.release()); }
    void Insert(int AIndex, TPYMObject* AItem);
    // Removes the item at the index, freeing it in an owning list.
    void Delete(int AIndex);
    // Removes the first occurrence and answers its former index, or -1.
    int Remove(TPYMObject* AItem);
    // Removes the item at the index without freeing it; the caller takes it over.
    TPYMObject* Extract(int AIndex);
    int IndexOf(const TPYMObject* AItem) const;
    void Clear();
    void Sort(const Comparator& ACompare);

    // Removes every occurrence of AObject, then frees it once when the list owns it.
    void RemoveAll(TPYMObject* AObject);

    void Copy(const TPYMObject& AExtObject) override;
    void Load(cl::Stream& f) override;
    TLSIGVER GetClassLSIGVER() const override;
    void Save(cl::Stream& f) const override;
    // The class Load builds for items whose signature is not registered.
    virtual TPYMObjectClass GetObjectClass() const;

private:
    void CheckIndex(int AIndex, int ALimit) const;

    std::vector<TPYMObject*> FItems; // owned when FOwnsObjects
    bool FOwnsObjects;
};

} // namespace scan
