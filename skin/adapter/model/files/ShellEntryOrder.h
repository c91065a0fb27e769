// The order of the shell list's entries: folders before files always, then
// per column (name, size, type, modified) with the direction of the last
// column clicks. The keys are read before sorting, so a file deleted in the
// meantime sorts with an unknown size and time (-1) instead of failing.
#pragma once

#include "classlib/core/Types.h"

#include <cstdint>
#include <functional>

namespace skinadapter {

struct ShellEntryKeys {
    bool IsFolder = false;
    cl::ustring Name;
    std::int64_t Size = -1; // unknown: -1
    cl::ustring TypeText;
    double Modified = -1; // the class library's date-time value; unknown: -1
    int ShellOrder = 0; // position in the shell's own order
};

using TextCompare = std::function<int(cl::ustring_view, cl::ustring_view)>;

// < 0, 0, > 0. Column -1 is the order after filling (the shell's own order,
// folders first, never reversed); columns 0 to 3 sort by their key, others
// by the shell's order; descending reverses the column orders.
int CompareShellEntries(const ShellEntryKeys& a, const ShellEntryKeys& b, int column, bool descending,
                        const TextCompare& compareText);

// The column header's clicks: a new column sorts ascending, the same column
// again reverses the direction.
class ShellSortState {
public:
    void Click(int column) noexcept;
    int Column() const noexcept { return column_; }
    bool Descending() const noexcept { return descending_; }

private:
    int column_ = -1;
    bool descending_ = false;
};

} // namespace skinadapter
