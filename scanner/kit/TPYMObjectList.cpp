/*
 * Implements the list's ownership rules, its deep or shallow copy and its binary form.
 * FOwnsObjects decides what happens to items throughout: Delete and Clear free them only when it
 * is set, and Copy clones them only then. Saved data holds the list's own record, the item count
 * and then the items, each led by an extra record from which Load picks the class to create.
 */
#include "scanner/kit/TPYMObjectList.h"

#include "classlib/io/Stream.h"
#include "classlib/text/StrUtils.h"
#include "scanner/kit/PYMStreams.h"
#include "scanner/kit/TPYMObjectClassList.h"

#include <algorithm>

namespace scan {

namespace {

// {5A1C3E21-7B41-4F0E-9C6D-2E8B1F4A7D02}
constexpr TLSIGVER kListSignature{{0x5A1C3E21, 0x7B41, 0x4F0E, {0x9C, 0x6D, 0x2E, 0x8B, 0x1F, 0x4A, 0x7D, 0x02}}, 1};

} // namespace

TPYMObjectList::~TPYMObjectList() {
    Clear();
}

void TPYMObjectList::CheckIndex(int AIndex, int ALimit) const {
    if (AIndex < 0 || AIndex >= ALimit)
        throw cl::EListError(u"List index out of bounds (" + cl::IntToStr(AIndex) + u")");
}

TPYMObject* TPYMObjectList::Items(int AIndex) const {
    CheckIndex(AIndex, Count());
    return FItems[static_cast<std::size_t>(AIndex)];
}

void TPYMObjectList::SetCapacity(int ACapacity) {
    // A capacity at or below the item count is ignored, so this never drops items.
    if (ACapacity > Count()) FItems.reserve(static_cast<std::size_t>(ACapacity));
}

int TPYMObjectList::Add(TPYMObject* AItem) {
    FItems.push_back(AItem);
    return Count() - 1;
}

void TPYMObjectList::Insert(int AIndex, TPYMObject* AItem) {
    // The limit is one higher than for reading, so an index equal to Count() appends.
    CheckIndex(AIndex, Count() + 1);
    FItems.insert(FItems.begin() + AIndex, AItem);
}

void TPYMObjectList::Delete(int AIndex) {
    TPYMObject* item = Extract(AIndex);
    if (FOwnsObjects) delete item;
}

int TPYMObjectList::Remove(TPYMObject* AItem) {
    const int index = IndexOf(AItem);
    if (index >= 0) Delete(index);
    return index;
}

TPYMObject* TPYMObjectList::Extract(int AIndex) {
    CheckIndex(AIndex, Count());
    TPYMObject* item = FItems[static_cast<std::size_t>(AIndex)];
    FItems.erase(FItems.begin() + AIndex);
    return item;
}

int TPYMObjectList::IndexOf(const TPYMObject* AItem) const {
    const auto at = std::find(FItems.begin(), FItems.end(), AItem);
    return at == FItems.end() ? -1 : static_cast<int>(at - FItems.begin());
}

void TPYMObjectList::Clear() {
    // The items are moved out first, so the list is already empty while their destructors run.
    std::vector<TPYMObject*> items;
    items.swap(FItems);
    if (FOwnsObjects)
        for (TPYMObject* item : items) delete item;
}

void TPYMObjectList::Sort(const Comparator& ACompare) {
    // Items that compare equal keep their order.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [&](const TPYMObject* a, const TPYMObject* b) { return ACompare(a, b) < 0; });
}

void TPYMObjectList::RemoveAll(TPYMObject* AObject) {
    const bool owned = FOwnsObjects;
    // With ownership switched off, Delete only unlinks, so an object listed several times is not
    // freed at its first occurrence. The guard below restores the flag even when an exception
    // leaves the function.
    FOwnsObjects = false;
    struct RestoreOwnership {
        TPYMObjectList& list;
        bool owned;
        ~RestoreOwnership() { list.FOwnsObjects = owned; }
    } restore{*this, owned};
    // Running backwards keeps the indexes still to be visited valid after each removal.
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[static_cast<std::size_t>(i)] == AObject) Delete(i);
    if (owned) delete AObject;
}

void TPYMObjectList::Copy(const TPYMObject& AExtObject) {
    TPYMObject::Copy(AExtObject);
    const auto& source = static_cast<const TPYMObjectList&>(AExtObject);
    // The old items must go under the old ownership flag, before the source's flag replaces it.
    Clear();
    FOwnsObjects = source.FOwnsObjects;
    FItems.reserve(source.FItems.size());
    for (TPYMObject* item : source.FItems) {
        if (FOwnsObjects)
            Add(item->Clone());
        else
            Add(item);
    }
}

void TPYMObjectList::Load(cl::Stream& f) {
    // The list's own record is checked before Clear, so a mismatch leaves the present items in
    // place.
    TPYMObject::Load(f);
    Clear();
    const std::int32_t count = ReadInt32(f);
    // Every item takes at least two 17-byte records, 34 bytes, so three items need at least 102
    // remaining bytes. This stops a damaged count before memory is reserved for it.
    cl::Assert(count >= 0 && count <= f.Remaining() / 34, u"Load: bad item count");
    SetCapacity(count);
    for (std::int32_t i = 0; i < count; ++i) {
        TLSIGVER record;
        ReadLSIGVER(f, record);
        TPYMObjectClass itemClass = FindPYMObjectClass(record);
        if (itemClass == nullptr) itemClass = GetObjectClass();
        // The unique_ptr holds the item until Add, so it is freed if its Load raises. That Load
        // reads the second copy of the record itself.
        auto item = CreateInstanceOf<TPYMObject>(itemClass);
        item->Load(f);
        Add(std::move(item));
    }
}

TLSIGVER TPYMObjectList::GetClassLSIGVER() const {
    return kListSignature;
}

void TPYMObjectList::Save(cl::Stream& f) const {
    TPYMObject::Save(f);
    WriteInt32(f, Count());
    // Each item's record comes twice: once for the list to pick the class, once
    // as the start of what the item's own Save writes.
    for (const TPYMObject* item : FItems) {
        WriteLSIGVER(f, item->GetClassLSIGVER());
        item->Save(f);
    }
}

TPYMObjectClass TPYMObjectList::GetObjectClass() const {
    return &TPYMObject::StaticClassInfo();
}

} // namespace scan
