/*
 * Keeps the pairs in a vector searched from the front; a write replaces the value under a matching
 * name or appends, which keeps names unique.
 */
#include "skin/adapter/model/faces/SubclassProps.h"

namespace skinadapter {

cl::ustring SubclassProps::Read(cl::ustring_view name) const {
    for (const auto& [key, value] : entries_)
        if (key == name) return value;
    return {};
}

void SubclassProps::Write(cl::ustring_view name, cl::ustring_view value) {
    for (auto& [key, old] : entries_) {
        if (key != name) continue;
        old = cl::ustring(value);
        return;
    }
    entries_.emplace_back(cl::ustring(name), cl::ustring(value));
}

} // namespace skinadapter
