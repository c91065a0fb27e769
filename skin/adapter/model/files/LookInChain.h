// The look-in box's entries for a folder: the fresh root list (the desktop,
// its children and the computer's drives) with the folder's ancestors
// inserted under the deepest one already listed, each one level deeper, and
// the folder itself selected. The box is rebuilt from the root list for every
// folder, so moving elsewhere replaces the old chain.
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace skinadapter {

struct LookInEntry {
    cl::ustring Key; // what names the folder (its parsing name)
    cl::ustring Caption;
    int Indent = 0;

    bool operator==(const LookInEntry&) const = default;
};

struct LookInList {
    std::vector<LookInEntry> Entries;
    int Selected = -1;
};

// chain: the desktop down to the folder itself, each with its level. When no
// element of the chain is listed, the root list stays as it is, unselected.
LookInList ChainLookIn(std::vector<LookInEntry> rootEntries, const std::vector<LookInEntry>& chain);

} // namespace skinadapter
