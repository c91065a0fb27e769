// The base library's string routines, twins of the scanner kit's helpers so that
// each library stands on its own. Positions are 1-based; lengths count UTF-16 units.
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace xw {

// Named like the unit so that the twins never meet the kit's routines of the same names.
namespace XWStrings {

// S without its trailing characters that are in chars; only codes up to 255 can
// belong to the set, and the first character from the end outside it stops the trim.
cl::ustring TrimRightSet(cl::ustring_view s, cl::ustring_view chars);

// The longest shared leading part, compared code unit by code unit.
cl::ustring CommonPrefix(cl::ustring_view a, cl::ustring_view b);

cl::ustring LeftChars(cl::ustring_view s, int n);
cl::ustring RightChars(cl::ustring_view s, int n);

// Items of delimited text with the double quote as quote character: blanks (codes
// 1 to 32) around items are skipped, a quoted item may hold the delimiter and
// doubled quotes, and a delimiter at the very end adds one empty item.
std::vector<cl::ustring> DelimitedToList(cl::ustring_view s, char16_t delimiter);

// Splits s at the first sep: left before it, right after it; without sep, left is
// all of s. s is read before left and right are written, so right may be s itself.
void SplitAtSep(const cl::ustring& s, cl::ustring& left, cl::ustring& right, cl::ustring_view sep);

// 1-based position of the first occurrence of sub in s; 0 when absent.
int PosOf(cl::ustring_view s, cl::ustring_view sub);

} // namespace XWStrings

} // namespace xw
