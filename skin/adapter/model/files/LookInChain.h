// The look-in box's entries for a folder: the fresh root list (the desktop,
// its children and the computer's drives) with the folder's ancestors
// inserted under the deepest one already listed, each one level deeper, and
// the folder itself selected. The box is rebuilt from the root list for every
// folder, so moving elsewhere replaces the old chain.
#pragma once

#include "classlib/core/Types.h"

#include <functional>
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

// What the closed box shows of caption in room pixels, width measuring a
// text: the caption when it fits, else its longest start ending at a path
// separator or between words that fits with an ellipsis after it, so that no
// name shows cut in its middle; a start cut anywhere only when no such start
// leaves room.
cl::ustring FitLookInCaption(cl::ustring_view caption, int room, const std::function<int(cl::ustring_view)>& width);

} // namespace skinadapter
