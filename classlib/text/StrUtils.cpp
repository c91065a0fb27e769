/*
 * Builds, trims, cuts, splits, compares and converts UTF-16 text one code unit at a time, without
 * state between calls. Functions take views and return strings of their own, so a result never
 * points into its argument. Small helpers carry the shared rules: blank tests for trimming and
 * splitting, and character maps that MapChars applies for the ASCII and the table-driven case
 * functions. Positions are turned from 1-based to 0-based on entry and back on return.
 */
#include "classlib/text/StrUtils.h"

#include "classlib/text/CaseFold.h"

#include <algorithm>
#include <charconv>

namespace cl {

namespace {

bool IsBlank(char16_t c) {
    return c <= 32;
}
// Between delimited items code 0 is text, not a blank.
bool IsItemBlank(char16_t c) {
    return c >= 1 && c <= 32;
}

char16_t AsciiUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}
char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

// Replaces each unit by exactly one other, so the length stays the same and map cannot expand a
// character into two.
template <class Map>
ustring MapChars(ustring_view text, Map map) {
    ustring out(text);
    std::transform(out.begin(), out.end(), out.begin(), map);
    return out;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

// The inner result is a temporary that lives until TrimLeft has copied its part, so the view onto
// it stays valid.
ustring Trim(ustring_view text) {
    return TrimLeft(TrimRight(text));
}

ustring TrimLeft(ustring_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return ustring(text.substr(i));
}

ustring TrimRight(ustring_view text) {
    std::size_t n = text.size();
    while (n > 0 && IsBlank(text[n - 1])) --n;
    return ustring(text.substr(0, n));
}

ustring TrimRightSet(ustring_view text, ustring_view set) {
    // The range test comes first, so a character above 255 ends the trimming even if set contains
    // it.
    return TrimRightIf(text, [set](char16_t c) { return c <= 0xFF && set.find(c) != ustring_view::npos; });
}

// The first pass adds up the lengths so that the second can append without reallocating.
ustring Concat(std::initializer_list<ustring_view> parts) {
    std::size_t length = 0;
    for (ustring_view part : parts) length += part.size();
    ustring text;
    text.reserve(length);
    for (ustring_view part : parts) text += part;
    return text;
}

ustring CommonPrefix(ustring_view a, ustring_view b) {
    // The form with both end iterators stops at the shorter text, so the lengths may differ.
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return ustring(a.substr(0, static_cast<std::size_t>(mismatch.first - a.begin())));
}

ustring LeftChars(ustring_view text, int n) {
    if (n <= 0) return {};
    return ustring(text.substr(0, static_cast<std::size_t>(n)));
}

ustring RightChars(ustring_view text, int n) {
    if (n <= 0) return {};
    // Without this test the subtraction below would wrap around for an n larger than the text.
    if (static_cast<std::size_t>(n) >= text.size()) return ustring(text);
    return ustring(text.substr(text.size() - static_cast<std::size_t>(n)));
}

void SplitAtSep(ustring text, ustring& left, ustring& right, ustring_view sep) {
    // Searching for an empty separator would match at position 0 and leave left empty, so it
    // counts as not found. Only the first match splits: "a=b=c" at "=" gives "a" and "b=c".
    const std::size_t at = sep.empty() ? ustring::npos : text.find(sep);
    if (at == ustring::npos) {
        left = std::move(text);
        right.clear();
        return;
    }
    right = text.substr(at + sep.size());
    left = text.substr(0, at);
}

int Pos(ustring_view sub, ustring_view text) {
    // find reports an empty sub at offset 0, which would come out as position 1.
    if (sub.empty()) return 0;
    const std::size_t at = text.find(sub);
    return at == ustring_view::npos ? 0 : static_cast<int>(at) + 1;
}

ustring Copy(ustring_view text, int index, int count) {
    // Raising the index does not shorten count: Copy of "abcdef" from -1 for 2 units gives "ab",
    // and from 3 for 2 units "cd".
    if (index < 1) index = 1;
    const auto start = static_cast<std::size_t>(index - 1);
    // substr throws when start lies beyond the end, so that case has to return before it.
    if (count <= 0 || start >= text.size()) return {};
    return ustring(text.substr(start, static_cast<std::size_t>(count)));
}

// Reads one item per round and then steps over the blanks and at most one delimiter behind it. A
// blank alone also separates, so "a b,,c" gives "a", "b", an empty item and "c".
std::vector<ustring> SplitDelimited(ustring_view text, char16_t delimiter, char16_t quoteChar) {
    std::vector<ustring> items;
    std::size_t p = 0;
    const std::size_t n = text.size();
    while (p < n && IsItemBlank(text[p])) ++p;
    while (p < n) {
        ustring item;
        if (text[p] == quoteChar) {
            for (++p; p < n; ++p) {
                if (text[p] != quoteChar) {
                    item += text[p];
                } else if (p + 1 < n && text[p + 1] == quoteChar) {
                    item += quoteChar;
                    ++p;
                } else {
                    ++p;
                    break;
                }
            }
        } else {
            const std::size_t start = p;
            while (p < n && !IsItemBlank(text[p]) && text[p] != delimiter) ++p;
            item.assign(text.substr(start, p - start));
        }
        items.push_back(std::move(item));
        while (p < n && IsItemBlank(text[p])) ++p;
        if (p < n && text[p] == delimiter) {
            // The loop ends once p reaches n, so the empty item after a final delimiter must be
            // added here: "a," gives "a" and an empty item.
            if (p + 1 == n) items.emplace_back();
            ++p;
            while (p < n && IsItemBlank(text[p])) ++p;
        }
    }
    return items;
}

ustring IntToStr(std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters. to_chars writes no terminating
    // zero, hence the end pointer below.
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ustring(buffer, r.ptr);
}

ustring BoolToStr(bool value, bool useWords) {
    if (useWords) return value ? u"True" : u"False";
    return value ? u"-1" : u"0";
}

ustring UpperCase(ustring_view text) {
    return MapChars(text, AsciiUpper);
}
ustring LowerCase(ustring_view text) {
    return MapChars(text, AsciiLower);
}

bool SameText(ustring_view a, ustring_view b) {
    // The sizes are compared first because std::equal reads as many units from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char16_t x, char16_t y) { return AsciiUpper(x) == AsciiUpper(y); });
}

ustring AnsiUpperCase(ustring_view text) {
    return MapChars(text, FoldUpper);
}
ustring AnsiLowerCase(ustring_view text) {
    return MapChars(text, FoldLower);
}

bool AnsiSameText(ustring_view a, ustring_view b) {
    return AnsiCompareText(a, b) == 0;
}

// Folding to upper case decides where signs between the two letter ranges go: "_" (95) sorts after
// "B" (66), so "ab" comes before "a_".
int AnsiCompareText(ustring_view a, ustring_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = FoldUpper(a[i]);
        const char16_t y = FoldUpper(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    // With the common part equal, the shorter text comes first: "ab" before "abc".
    return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

int CompareStr(ustring_view a, ustring_view b) {
    return Sign(a.compare(b));
}

ustring StringReplaceAll(ustring_view text, ustring_view from, ustring_view to) {
    // An empty from would match at the same place forever.
    if (from.empty()) return ustring(text);
    ustring out;
    std::size_t start = 0;
    // The search resumes behind the match in the source text, so inserted text is never searched
    // again: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at; (at = text.find(from, start)) != ustring_view::npos; start = at + from.size()) {
        out += text.substr(start, at - start);
        out += to;
    }
    out += text.substr(start);
    return out;
}

ustring ToUString(astring_view ascii) {
    ustring out;
    out.reserve(ascii.size());
    for (char c : ascii) {
        // char may be signed; without the cast a byte above 127 could be negative and pass the
        // test below.
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 128 ? static_cast<char16_t>(byte) : u'\uFFFD';
    }
    return out;
}

ustring TruncateCodePoints(ustring_view text, std::size_t maxUnits) {
    if (text.size() <= maxUnits) return ustring(text);
    std::size_t n = maxUnits;
    // Cutting between a high and a low surrogate would leave half a character.
    if (n > 0 && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF && text[n] >= 0xDC00 && text[n] <= 0xDFFF) --n;
    return ustring(text.substr(0, n));
}

} // namespace cl
