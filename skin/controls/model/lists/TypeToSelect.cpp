/*
 * Finds list items by their first characters. KeyPress gathers keys into a prefix by their timing,
 * and FindItemPrefix does the search.
 */
#include "skin/controls/model/lists/TypeToSelect.h"

#include "classlib/text/CaseFold.h"

namespace skinmodel {

namespace {

bool StartsWithFolded(cl::ustring_view text, cl::ustring_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (cl::FoldUpper(text[i]) != cl::FoldUpper(prefix[i])) return false;
    return true;
}

} // namespace

std::optional<int> FindItemPrefix(const std::vector<cl::ustring>& items, cl::ustring_view prefix, int start) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return std::nullopt;
    // Begins after start, so the start item itself is tried last: three items with start 1 go 2,
    // 0, 1. From the last item, first equals count and the remainder brings it to 0.
    const int first = start < 0 || start >= count ? 0 : start + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        if (StartsWithFolded(items[static_cast<std::size_t>(i)], prefix)) return i;
    }
    return std::nullopt;
}

std::optional<int> TypeToSelect::KeyPress(char16_t key, Millis now, const std::vector<cl::ustring>& items,
                                          int itemIndex) {
    cl::ustring search(1, key);
    if (autoComplete_) {
        if (now - lastTime_ >= kPause) filter_.clear();
        // Stamped whether or not an item matches, so an unmatched character stays in the prefix
        // until a pause.
        lastTime_ = now;
        filter_ += key;
        search = filter_;
    }
    return FindItemPrefix(items, search, search.size() == 1 ? itemIndex : -1);
}

} // namespace skinmodel
