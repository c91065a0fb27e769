/*
 * Backs the kit's UTF-16 string helpers, partly with its own loops and partly by passing the work
 * to the classlib text functions under the kit's names. Each function works on its arguments
 * alone, so there is no shared state and no order of calls. The two UndoubleDelimiter overloads
 * share one template, so 8-bit and 16-bit text follow the same rule.
 */
#include "scanner/kit/PYMStrings.h"

#include "classlib/core/Exception.h"
#include "classlib/text/StrUtils.h"

#include <charconv>

namespace scan {

namespace {

// Scans from the left and turns two adjacent delimiters into one, leaving a single one as it is.
// With a quote as Delim, a""b becomes a"b, and a run of three quotes becomes two: the first pair
// gives one, the third has no partner and is copied.
template <class Str, class View>
Str UndoubleDelimiterOf(View S, View Delim) {
    cl::Assert(!Delim.empty(), u"UndoubleDelimiter: empty delimiter");
    Str result;
    result.reserve(S.size());
    std::size_t i = 0;
    while (i < S.size()) {
        // The second substr is reached only after a full delimiter matched at i, so its start is
        // at most S.size() and cannot raise out_of_range.
        if (S.substr(i, Delim.size()) == Delim && S.substr(i + Delim.size(), Delim.size()) == Delim) {
            result.append(Delim);
            i += 2 * Delim.size();
        } else {
            result.push_back(S[i]);
            ++i;
        }
    }
    return result;
}

} // namespace

void AppendStr(cl::ustring& S, cl::ustring_view Str) {
    S.append(Str);
}

void AppendLine(cl::ustring& S, cl::ustring_view Str) {
    S.append(Str);
    S.append(u"\r\n");
}

cl::ustring SlashesToBackslashes(cl::ustring_view S) {
    return ReplaceChar(S, u'/', u'\\');
}

cl::ustring TrimRightSet(cl::ustring_view S, const TPYMCharSet& Chars) {
    // The set covers codes 0 to 255 only; the range test comes first so that a wider code unit
    // ends the trimming instead of indexing past the set.
    return cl::TrimRightIf(S, [&Chars](char16_t c) { return c < 256 && Chars.test(c); });
}

cl::ustring StripLeading(cl::ustring_view Text, cl::ustring_view Prefix) {
    if (Prefix.empty()) return cl::ustring(Text);
    while (Text.starts_with(Prefix)) Text.remove_prefix(Prefix.size());
    return cl::ustring(Text);
}

cl::ustring StripTrailing(cl::ustring_view Text, cl::ustring_view Suffix) {
    if (Suffix.empty()) return cl::ustring(Text);
    cl::ustring result(Text);
    // Once the text is shorter than Suffix, the clamped result cannot equal it, so the loop ends
    // before the size could go below zero.
    while (RightCharsRaw(result, static_cast<int>(Suffix.size())) == Suffix)
        result.resize(result.size() - Suffix.size());
    return result;
}

cl::ustring ReplaceChar(cl::ustring_view S, char16_t A, char16_t B) {
    cl::ustring result(S);
    for (char16_t& c : result)
        if (c == A) c = B;
    return result;
}

cl::ustring ReplaceAll(cl::ustring_view S, cl::ustring_view Old, cl::ustring_view New) {
    // Unlike cl::StringReplaceAll, which leaves the text alone, an empty search
    // text is a caller's fault here.
    cl::Assert(!Old.empty(), u"ReplaceAll: empty search text");
    return cl::StringReplaceAll(S, Old, New);
}

cl::ustring CommonPrefix(cl::ustring_view A, cl::ustring_view B) {
    return cl::CommonPrefix(A, B);
}

cl::ustring LeftChars(cl::ustring_view S, int N) {
    return cl::LeftChars(S, N);
}

cl::ustring RightChars(cl::ustring_view S, int N) {
    return cl::RightChars(S, N);
}

cl::ustring RightCharsRaw(cl::ustring_view S, int N) {
    // Kept under its own name for its callers; clamped, it answers like RightChars.
    return cl::RightChars(S, N);
}

void SplitAtSep(cl::ustring S, cl::ustring& Left, cl::ustring& Right, cl::ustring Sep) {
    cl::SplitAtSep(std::move(S), Left, Right, Sep);
}

int PosOf(cl::ustring_view S, cl::ustring_view Sub) {
    // The argument order is swapped: cl::Pos takes the text searched for first.
    return cl::Pos(Sub, S);
}

int CountOf(cl::ustring_view S, cl::ustring_view Sub) {
    if (Sub.empty()) return 0;
    int count = 0;
    // The search goes on one code unit after each hit, so overlapping hits count: "aa" occurs
    // twice in "aaa".
    for (std::size_t at = S.find(Sub); at != cl::ustring_view::npos; at = S.find(Sub, at + 1)) ++count;
    return count;
}

cl::ustring PadIntLeft(std::int32_t Value, int Width, char16_t Fill) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, Value).ptr;
    const int length = static_cast<int>(end - digits);
    // A number wider than Width gives an empty string, not a cut one. The minus sign counts as a
    // character and the fill goes before it: -5 with Width 3 and fill 0 gives "0-5".
    if (length > Width) return {};
    cl::ustring result(static_cast<std::size_t>(Width - length), Fill);
    result.append(digits, end);
    return result;
}

cl::ustring UndoubleDelimiter(cl::ustring_view S, cl::ustring_view Delim) {
    return UndoubleDelimiterOf<cl::ustring>(S, Delim);
}

cl::astring UndoubleDelimiter(cl::astring_view S, cl::astring_view Delim) {
    return UndoubleDelimiterOf<cl::astring>(S, Delim);
}

cl::ustring Spaces(int N) {
    return N <= 0 ? cl::ustring() : cl::ustring(static_cast<std::size_t>(N), u' ');
}

} // namespace scan
