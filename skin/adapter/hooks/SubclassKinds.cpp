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

} // namespace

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

} // namespace skinadapter
