// Everyday string helpers over UTF-16 text. Positions are 1-based and lengths
// count UTF-16 code units, as the program's own string arithmetic expects; the
// "Ansi" variants fold case through our own table so every build agrees.
#pragma once

#include "classlib/core/Types.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace cl {

// Removes characters with codes <= 32 (blanks and control characters).
ustring Trim(ustring_view text);
ustring TrimLeft(ustring_view text);
ustring TrimRight(ustring_view text);
// Removes trailing characters that occur in `set`, a set of 8-bit characters:
// a character above code 255 never belongs to it and stops the trimming.
ustring TrimRightSet(ustring_view text, ustring_view set);
// Removes trailing characters while inSet(c) holds.
template <class Pred>
ustring TrimRightIf(ustring_view text, Pred inSet) {
    std::size_t n = text.size();
    while (n > 0 && inSet(text[n - 1])) --n;
    return ustring(text.substr(0, n));
}

// The parts one after another, built left to right in one piece. For a text
// that begins with a literal before a computed part: `u"[" + Name()` inserts
// the literal at the front of the call's temporary, a copy whose length GCC 12
// cannot bound at -O3 and reports as an overflow, which fails the build.
ustring Concat(std::initializer_list<ustring_view> parts);

// The longest shared leading part, compared code unit by code unit.
ustring CommonPrefix(ustring_view a, ustring_view b);
// The first / last n units; all of the text when it is shorter, empty for n <= 0.
ustring LeftChars(ustring_view text, int n);
ustring RightChars(ustring_view text, int n);
// Splits text at the first sep: left before it, right after it; without sep
// (or with an empty one) left is all of the text and right is empty. The text
// is taken by value, so the caller may pass the same variable as text and left
// or right.
void SplitAtSep(ustring text, ustring& left, ustring& right, ustring_view sep);

// The items of delimited text: blanks (codes 1 to 32) around items are
// skipped, an unquoted item ends at a blank or the delimiter, a quoted one may
// hold both and doubled quote characters, and a delimiter at the very end adds
// one empty item.
std::vector<ustring> SplitDelimited(ustring_view text, char16_t delimiter, char16_t quoteChar);

// 1-based position of the first occurrence of `sub` in `text`; 0 when absent
// or when `sub` is empty.
int Pos(ustring_view sub, ustring_view text);
// `count` units from the 1-based `index`; out-of-range parts are clipped
// (an index below 1 counts as 1).
ustring Copy(ustring_view text, int index, int count);

ustring IntToStr(std::int64_t value);
// "-1" / "0", or "True" / "False" when asked for the words.
ustring BoolToStr(bool value, bool useWords = false);

// ASCII letters only; every other character stays as it is.
ustring UpperCase(ustring_view text);
ustring LowerCase(ustring_view text);
bool SameText(ustring_view a, ustring_view b);

// Through the case-folding table (ASCII, Latin-1, Latin Extended-A).
ustring AnsiUpperCase(ustring_view text);
ustring AnsiLowerCase(ustring_view text);
bool AnsiSameText(ustring_view a, ustring_view b);
// < 0, 0, > 0 comparing the upper-cased texts code unit by code unit.
int AnsiCompareText(ustring_view a, ustring_view b);
// Ordinal, case-sensitive: < 0, 0, > 0.
int CompareStr(ustring_view a, ustring_view b);

ustring StringReplaceAll(ustring_view text, ustring_view from, ustring_view to);

// Widens an ASCII literal or ASCII bytes; any byte above 127 becomes U+FFFD.
ustring ToUString(astring_view ascii);

// The longest prefix of at most `maxUnits` code units that does not split a
// surrogate pair.
ustring TruncateCodePoints(ustring_view text, std::size_t maxUnits);

} // namespace cl
