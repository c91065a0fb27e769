/*
 * Merges a folder's chain into the root entries and shortens a caption to a pixel width.
 * ChainLookIn searches the chain from its deepest element upwards for a listed key and inserts
 * what lies below it. FitLookInCaption is independent of that and measures through the caller's
 * width function.
 */
#include "skin/adapter/model/files/LookInChain.h"

#include <algorithm>

namespace skinadapter {

namespace {

int ListedIndex(const std::vector<LookInEntry>& entries, const cl::ustring& key) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const LookInEntry& entry) { return entry.Key == key; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

} // namespace

LookInList ChainLookIn(std::vector<LookInEntry> rootEntries, const std::vector<LookInEntry>& chain) {
    LookInList list{std::move(rootEntries), -1};
    int deepest = static_cast<int>(chain.size()) - 1;
    int reference = -1;
    for (; deepest >= 0; --deepest) {
        reference = ListedIndex(list.Entries, chain[static_cast<std::size_t>(deepest)].Key);
        if (reference >= 0) break;
    }
    if (reference < 0) return list;
    // With entries A, B, C and chain A, B, X, Y the search stops at B; X and Y go in at 2 and 3, C
    // moves to 4, and Selected is 3.
    for (std::size_t i = static_cast<std::size_t>(deepest) + 1; i < chain.size(); ++i) {
        list.Entries.insert(list.Entries.begin() + reference + 1, chain[i]);
        ++reference;
    }
    list.Selected = reference;
    return list;
}

namespace {

constexpr char16_t kEllipsis = u'\u2026';

// A start of a caption may end after one of these.
bool EndsAPart(char16_t c) {
    return c == u'\\' || c == u'/' || c == u' ' || c == u'_' || c == u'-' || c == u'.';
}

} // namespace

cl::ustring FitLookInCaption(cl::ustring_view caption, int room, const std::function<int(cl::ustring_view)>& width) {
    if (width(caption) <= room) return cl::ustring(caption);
    const auto withEllipsis = [&caption](std::size_t length) {
        cl::ustring text(caption.substr(0, length));
        text += kEllipsis;
        return text;
    };
    std::size_t anywhere = 0;
    for (std::size_t length = caption.size() - 1; length > 0; --length) {
        if (width(withEllipsis(length)) > room) continue;
        if (EndsAPart(caption[length - 1])) return withEllipsis(length);
        // Lengths only fall, so the first one that fits is the longest and is kept as the
        // fallback.
        if (anywhere == 0) anywhere = length;
    }
    // When no start fits, anywhere is still 0 and the ellipsis stands alone, even if it is wider
    // than room.
    return withEllipsis(anywhere);
}

} // namespace skinadapter
