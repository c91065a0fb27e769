/*
 * Parses filter texts and tests names against their masks. SplitFilter cuts a filter into entries,
 * MaskOfEntry picks one entry's mask, and MaskPatterns breaks a mask into the patterns that the
 * extension rule and the name test both use. NameMatchesFilter goes through a temporary FileMask,
 * which calls back into PatternTakes here.
 */
#include "skin/adapter/model/dialogs/FilterEntries.h"

#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "skin/adapter/model/dialogs/FileMask.h"

namespace skinadapter {

namespace {

// Cuts the text before the first bar off `rest` (with the bar); all of it when
// there is no bar.
cl::ustring TakeFilterField(cl::ustring_view& rest) {
    const std::size_t bar = rest.find(u'|');
    // Without a bar the position is npos, and substr then takes the whole rest.
    cl::ustring field(rest.substr(0, bar));
    rest = bar == cl::ustring_view::npos ? cl::ustring_view() : rest.substr(bar + 1);
    return field;
}

} // namespace

std::vector<cl::ustring> MaskPatterns(cl::ustring_view mask) {
    std::vector<cl::ustring> patterns;
    while (!mask.empty()) {
        const std::size_t separator = mask.find_first_of(u";|");
        cl::ustring pattern = cl::Trim(mask.substr(0, separator));
        if (!pattern.empty()) patterns.push_back(std::move(pattern));
        mask = separator == cl::ustring_view::npos ? cl::ustring_view() : mask.substr(separator + 1);
    }
    return patterns;
}

bool PatternTakes(cl::ustring_view name, const cl::ustring& pattern, bool virtualItem) {
    if (pattern == u"*") return true;
    // The bare "*" has to be tested before this, since it holds no dot and is the one pattern that
    // takes virtual items.
    if (virtualItem || pattern.find(u'.') == cl::ustring::npos) return false;
    return cl::MatchesMask(name, pattern);
}

std::vector<FilterEntry> SplitFilter(cl::ustring_view filter) {
    std::vector<FilterEntry> entries;
    // Each round needs a bar: "A|*.a|B" yields one entry, and the "B" left over ends the loop.
    while (filter.find(u'|') != cl::ustring_view::npos) {
        FilterEntry entry;
        entry.Description = TakeFilterField(filter);
        entry.Mask = TakeFilterField(filter);
        entries.push_back(std::move(entry));
    }
    return entries;
}

cl::ustring MaskOfEntry(const std::vector<FilterEntry>& entries, int index) {
    if (entries.empty()) return u"*.*";
    if (index < 0 || index >= static_cast<int>(entries.size())) return entries.back().Mask;
    return entries[static_cast<std::size_t>(index)].Mask;
}

cl::ustring MaskExtension(cl::ustring_view mask) {
    // Looks at the whole mask, so "*.txt;*.*" gives no extension although its first pattern has
    // one.
    if (mask.find(u".*") != cl::ustring_view::npos) return {};
    const std::vector<cl::ustring> patterns = MaskPatterns(mask);
    if (patterns.empty()) return {};
    const cl::ustring& first = patterns.front();
    const std::size_t dot = first.rfind(u'.');
    // A backslash or colon after the last dot means the dot belongs to a folder part, as in
    // "a.b\c".
    if (dot == cl::ustring::npos || first.find_first_of(u"\\:", dot) != cl::ustring::npos) return {};
    return first.substr(dot);
}

bool NameMatchesFilter(cl::ustring_view name, cl::ustring_view mask, bool virtualItem) {
    return FileMask(mask).Takes(name, virtualItem);
}

} // namespace skinadapter
