/*
 * Forwards each call to the class library's routine and adds only what the signatures leave open.
 */
#include "base/XWStrings.h"

#include "classlib/text/StrUtils.h"

namespace xw {

namespace XWStrings {

cl::ustring TrimRightSet(cl::ustring_view s, cl::ustring_view chars) {
    return cl::TrimRightSet(s, chars);
}

cl::ustring CommonPrefix(cl::ustring_view a, cl::ustring_view b) {
    return cl::CommonPrefix(a, b);
}

cl::ustring LeftChars(cl::ustring_view s, int n) {
    return cl::LeftChars(s, n);
}

cl::ustring RightChars(cl::ustring_view s, int n) {
    return cl::RightChars(s, n);
}

std::vector<cl::ustring> DelimitedToList(cl::ustring_view s, char16_t delimiter) {
    // The quote character is fixed here; callers choose only the delimiter.
    return cl::SplitDelimited(s, delimiter, u'"');
}

void SplitAtSep(const cl::ustring& s, cl::ustring& left, cl::ustring& right, cl::ustring_view sep) {
    cl::SplitAtSep(s, left, right, sep);
}

// The library takes the sought text first, the reverse of this function's order, so the arguments
// are swapped.
int PosOf(cl::ustring_view s, cl::ustring_view sub) {
    return cl::Pos(sub, s);
}

} // namespace XWStrings

} // namespace xw
