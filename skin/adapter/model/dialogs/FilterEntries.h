// The file-type box's entries: a filter text of descriptions and masks joined
// by "|" split into pairs, and the extension a mask gives a typed name. A mask
// may list several patterns separated by ";" or "|"; the first one decides.
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace skinadapter {

struct FilterEntry {
    cl::ustring Description;
    cl::ustring Mask;

    bool operator==(const FilterEntry&) const = default;
};

// The patterns of a mask, separated by ";" or "|", trimmed; empty ones
// dropped.
std::vector<cl::ustring> MaskPatterns(cl::ustring_view mask);

// A bare "*" takes every name; any other pattern must name an extension
// (hold a dot) to take a file.
bool PatternTakes(cl::ustring_view name, const cl::ustring& pattern, bool virtualItem);

// Pairs in order; a trailing description without a mask is dropped.
std::vector<FilterEntry> SplitFilter(cl::ustring_view filter);

// The mask of entry `index`, or of the last entry when the index is outside
// the list; "*.*" when there are no entries.
cl::ustring MaskOfEntry(const std::vector<FilterEntry>& entries, int index);

// ".ext" of the mask's first pattern; empty when the mask allows any
// extension (".*" anywhere) or its first pattern has none.
cl::ustring MaskExtension(cl::ustring_view mask);

// Whether a name is listed under the mask: any of its patterns matches, "*"
// any run and "?" any one character, letters without case ("*.*" therefore
// needs a dot); a pattern other than a bare "*" takes names only when it holds
// a dot. Items outside the file system have no real name and are
// listed only under a bare "*".
bool NameMatchesFilter(cl::ustring_view name, cl::ustring_view mask, bool virtualItem);

} // namespace skinadapter
