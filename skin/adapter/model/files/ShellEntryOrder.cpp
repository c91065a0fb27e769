/*
 * Compares two shell entries by keys read beforehand, and keeps the column and direction that
 * clicks have chosen.
 */
#include "skin/adapter/model/files/ShellEntryOrder.h"

namespace skinadapter {

namespace {

template <class T>
int ThreeWay(const T& a, const T& b) noexcept {
    // Comparing instead of subtracting keeps 64-bit sizes from overflowing the int result.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int ColumnOrder(const ShellEntryKeys& a, const ShellEntryKeys& b, int column, const TextCompare& compareText) {
    switch (column) {
    case 0:
        return compareText(a.Name, b.Name);
    case 1:
        // Testing a alone is enough, since CompareShellEntries has already settled mixed pairs.
        return a.IsFolder ? ThreeWay(a.ShellOrder, b.ShellOrder) : ThreeWay(a.Size, b.Size);
    case 2:
        return compareText(a.TypeText, b.TypeText);
    case 3:
        return ThreeWay(a.Modified, b.Modified);
    default:
        return ThreeWay(a.ShellOrder, b.ShellOrder);
    }
}

} // namespace

int CompareShellEntries(const ShellEntryKeys& a, const ShellEntryKeys& b, int column, bool descending,
                        const TextCompare& compareText) {
    // Decided before the direction is applied, so descending never puts files first.
    if (a.IsFolder != b.IsFolder) return a.IsFolder ? -1 : 1;
    if (column < 0) return ThreeWay(a.ShellOrder, b.ShellOrder);
    const int order = ColumnOrder(a, b, column, compareText);
    return descending ? -order : order;
}

void ShellSortState::Click(int column) noexcept {
    // Must run before column_ is overwritten, as it compares with the previous column.
    descending_ = column == column_ ? !descending_ : false;
    column_ = column;
}

} // namespace skinadapter
