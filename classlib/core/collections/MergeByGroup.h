// Merging the top-level items of two menus by group index: every item of the
// first list whose group occurs in none of the second list's items, and all
// items of the second list, ordered by group ascending. The order is stable:
// items of one group keep the order they had, the first list's before the
// second's, so merging the same menus twice gives the same bar.
#pragma once

#include <algorithm>
#include <vector>

namespace cl {

template <class Item, class GroupOf>
std::vector<Item> MergeByGroup(const std::vector<Item>& own, const std::vector<Item>& merged, GroupOf groupOf) {
    std::vector<Item> result;
    result.reserve(own.size() + merged.size());
    for (const Item& item : own) {
        const auto group = groupOf(item);
        const bool replaced =
            std::any_of(merged.begin(), merged.end(), [&](const Item& other) { return groupOf(other) == group; });
        if (!replaced) result.push_back(item);
    }
    result.insert(result.end(), merged.begin(), merged.end());
    std::stable_sort(result.begin(), result.end(),
                     [&](const Item& a, const Item& b) { return groupOf(a) < groupOf(b); });
    return result;
}

} // namespace cl
