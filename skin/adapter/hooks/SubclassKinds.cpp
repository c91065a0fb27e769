/*
 * Keeps the subclass kinds in one vector in order of registration, and beside it a list of names
 * that sets the order of collecting. Look-up and collecting both read the same vector, so a
 * replaced kind shows up in both.
 */
#include "skin/adapter/hooks/SubclassKinds.h"

#include "skin/adapter/hooks/TbsaScrollSubclass.h"

#include <algorithm>

namespace skinadapter {

namespace {

std::vector<SubclassKind>& Registry() {
    static std::vector<SubclassKind> kinds{
        {cl::ustring(kScrollKind), [] { return std::make_unique<TbsaScrollSubclass>(); }, false, true},
    };
    return kinds;
}

std::vector<cl::ustring>& CollectOrder() {
    static std::vector<cl::ustring> names;
    return names;
}

} // namespace

// A replaced kind keeps its place in the vector. Adding a new one may move the vector's storage,
// so pointers from FindSubclassKind or SubclassKindsInCollectOrder must not be kept across a
// registration.
void RegisterSubclassKind(SubclassKind kind) {
    std::vector<SubclassKind>& kinds = Registry();
    const auto it =
        std::find_if(kinds.begin(), kinds.end(), [&](const SubclassKind& k) { return k.Name == kind.Name; });
    if (it != kinds.end())
        *it = std::move(kind);
    else
        kinds.push_back(std::move(kind));
}

const SubclassKind* FindSubclassKind(cl::ustring_view name) {
    const std::vector<SubclassKind>& kinds = Registry();
    const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const SubclassKind& k) { return k.Name == name; });
    return it == kinds.end() ? nullptr : &*it;
}

const std::vector<SubclassKind>& SubclassKinds() {
    return Registry();
}

void SetSubclassCollectOrder(std::vector<cl::ustring> names) {
    CollectOrder() = std::move(names);
}

std::vector<const SubclassKind*> SubclassKindsInCollectOrder() {
    std::vector<const SubclassKind*> ordered;
    // Names without a registered kind are passed over, so the order may be set before its kinds
    // are registered.
    for (const cl::ustring& name : CollectOrder())
        if (const SubclassKind* kind = FindSubclassKind(name)) ordered.push_back(kind);
    for (const SubclassKind& kind : Registry())
        if (std::find(ordered.begin(), ordered.end(), &kind) == ordered.end()) ordered.push_back(&kind);
    return ordered;
}

} // namespace skinadapter
